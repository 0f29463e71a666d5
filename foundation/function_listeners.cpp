#include "foundation/function_listeners.h"


#include "platform/reflect.h"
#include <cmath>
#include <limits>

namespace yg {
namespace {

int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

template <typename Listener>
void RegisterListener(Listener& listener, Ref<FunctionAsset>& registered, CallbackId& subscription) {
  FunctionAsset* asset = listener.function.Get();
  if (!asset || (subscription != 0 && registered)) return;
  registered = asset;
  subscription = asset->OnEvaluate().AddListener([&listener](const float& value) { listener.OnInputValue(value); });
}

void UnregisterListener(Ref<FunctionAsset>& registered, CallbackId& subscription) {
  if (FunctionAsset* asset = registered.Get()) asset->OnEvaluate().RemoveListener(subscription);
  registered = nullptr;
  subscription = 0;
}

}  // namespace

FunctionFloatListener::FunctionFloatListener(const FunctionFloatListener& other)
    : function(other.function), Response(other.Response), Value(other.Value) {}

FunctionFloatListener& FunctionFloatListener::operator=(const FunctionFloatListener& other) {
  if (this != &other) {
    Unregister();
    function = other.function;
    Response = other.Response;
    Value = other.Value;
  }
  return *this;
}

FunctionFloatListener::~FunctionFloatListener() { Unregister(); }

void FunctionFloatListener::Register() { RegisterListener(*this, registered_, subscription_); }

void FunctionFloatListener::Unregister() { UnregisterListener(registered_, subscription_); }

void FunctionFloatListener::OnInputValue(float newValue) {
  if (newValue == Value) return;
  Value = newValue;
  Response.Invoke(newValue);
}

FunctionIntListener::FunctionIntListener(const FunctionIntListener& other)
    : function(other.function), Response(other.Response), Value(other.Value) {}

FunctionIntListener& FunctionIntListener::operator=(const FunctionIntListener& other) {
  if (this != &other) {
    Unregister();
    function = other.function;
    Response = other.Response;
    Value = other.Value;
  }
  return *this;
}

FunctionIntListener::~FunctionIntListener() { Unregister(); }

void FunctionIntListener::Register() { RegisterListener(*this, registered_, subscription_); }

void FunctionIntListener::Unregister() { UnregisterListener(registered_, subscription_); }

void FunctionIntListener::OnInputValue(float newValue) {
  if (newValue == Value) return;
  Value = newValue;
  Response.Invoke(TruncateToInt(newValue));
}

void FunctionListeners::OnEnabled() {
  for (auto& listener : functionFloatListeners) listener.Register();
  for (auto& listener : functionIntListeners) listener.Register();
}

void FunctionListeners::OnDisabled() {
  for (auto& listener : functionFloatListeners) listener.Unregister();
  for (auto& listener : functionIntListeners) listener.Unregister();
}

void FunctionFloatListener::Describe(KindBuilder<FunctionFloatListener>& k) {
  k.Field("function", &FunctionFloatListener::function);
  k.Field("Response", &FunctionFloatListener::Response);
  k.Field("Value", &FunctionFloatListener::Value);
}

void FunctionIntListener::Describe(KindBuilder<FunctionIntListener>& k) {
  k.Field("function", &FunctionIntListener::function);
  k.Field("Response", &FunctionIntListener::Response);
  k.Field("Value", &FunctionIntListener::Value);
}

void FunctionListeners::Describe(KindBuilder<FunctionListeners>& k) {
  k.Field("functionFloatListeners", &FunctionListeners::functionFloatListeners);
  k.Field("functionIntListeners", &FunctionListeners::functionIntListeners);
}

}  // namespace yg
