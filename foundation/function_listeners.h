#pragma once
// FunctionListeners: forwards the results a formula asset publishes to authored responses.

#include <string_view>
#include <vector>

#include "foundation/function_asset.h"
#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// Follows one formula's OnEvaluate and raises Response with each new value.
// What both listener records share: the formula listened to, the last value received and the
// subscription. A registered record must stay where it is: one that is copied, moved or
// destroyed leaves its subscription behind (the copy starts unregistered, the destroyed one
// unregisters). `Publish` turns the value into the record's response.
template <typename SignalT, typename Publish>
class FunctionListenerRecord {
 public:
  FunctionListenerRecord() = default;
  FunctionListenerRecord(const FunctionListenerRecord& other)
      : function(other.function), Response(other.Response), Value(other.Value) {}
  FunctionListenerRecord& operator=(const FunctionListenerRecord& other) {
    if (this != &other) {
      Unregister();
      function = other.function;
      Response = other.Response;
      Value = other.Value;
    }
    return *this;
  }
  ~FunctionListenerRecord() { Unregister(); }

  // The formula listened to.
  Ref<FunctionAsset> function;
  // Raised with each value that differs from the last one received.
  SignalT Response;
  // The last value received.
  float Value = 0.0f;

  // Adds OnInputValue to the formula's OnEvaluate; nothing without a formula or when registered.
  void Register() {
    FunctionAsset* asset = function.Get();
    if (!asset || (subscription_ != 0 && registered_)) return;
    registered_ = asset;
    subscription_ = asset->OnEvaluate().AddListener([this](const float& value) { OnInputValue(value); });
  }
  // Removes it from the formula it was registered with.
  void Unregister() {
    if (FunctionAsset* asset = registered_.Get()) asset->OnEvaluate().RemoveListener(subscription_);
    registered_ = nullptr;
    subscription_ = 0;
  }
  // Ignores a value equal to Value; otherwise stores it and raises Response with it.
  void OnInputValue(float newValue) {
    if (newValue == Value) return;
    Value = newValue;
    Response.Invoke(Publish{}(newValue));
  }

 private:
  Ref<FunctionAsset> registered_;
  CallbackId subscription_ = 0;
};

struct PublishFloat {
  float operator()(float value) const { return value; }
};
// Truncates toward zero, saturated at the int range; NaN gives 0.
struct PublishTruncatedInt {
  int operator()(float value) const;
};

// Raises Response with each new value of its formula.
class FunctionFloatListener : public FunctionListenerRecord<FloatSignal, PublishFloat> {
 public:
  static void Describe(KindBuilder<FunctionFloatListener>& k);
};

// As FunctionFloatListener, raising Response with the value truncated toward zero.
class FunctionIntListener : public FunctionListenerRecord<IntSignal, PublishTruncatedInt> {
 public:
  static void Describe(KindBuilder<FunctionIntListener>& k);
};

// Registers every float listener and then every int listener, in array order, when enabled,
// and unregisters them in the same order when disabled.
class FunctionListeners : public Component {
 public:
  static constexpr std::string_view kKindName = "FunctionListeners";

  std::vector<FunctionFloatListener> functionFloatListeners;
  std::vector<FunctionIntListener> functionIntListeners;

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(KindBuilder<FunctionListeners>& k);
};

}  // namespace yg
