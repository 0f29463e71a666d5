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
// A registered record must stay where it is: one that is copied, moved or destroyed leaves
// its subscription behind (the copy starts unregistered, the destroyed one unregisters).
class FunctionFloatListener {
 public:
  FunctionFloatListener() = default;
  FunctionFloatListener(const FunctionFloatListener& other);
  FunctionFloatListener& operator=(const FunctionFloatListener& other);
  ~FunctionFloatListener();

  // The formula listened to.
  Ref<FunctionAsset> function;
  // Raised with each value that differs from the last one received.
  FloatSignal Response;
  // The last value received.
  float Value = 0.0f;

  // Adds OnInputValue to the formula's OnEvaluate; nothing without a formula or when registered.
  void Register();
  // Removes it from the formula it was registered with.
  void Unregister();
  // Ignores a value equal to Value; otherwise stores it and raises Response with it.
  void OnInputValue(float newValue);

  static void Describe(KindBuilder<FunctionFloatListener>& k);

 private:
  Ref<FunctionAsset> registered_;
  CallbackId subscription_ = 0;
};

// As FunctionFloatListener, raising Response with the value truncated toward zero (saturated
// at the int range; NaN gives 0).
class FunctionIntListener {
 public:
  FunctionIntListener() = default;
  FunctionIntListener(const FunctionIntListener& other);
  FunctionIntListener& operator=(const FunctionIntListener& other);
  ~FunctionIntListener();

  Ref<FunctionAsset> function;
  IntSignal Response;
  float Value = 0.0f;

  void Register();
  void Unregister();
  void OnInputValue(float newValue);

  static void Describe(KindBuilder<FunctionIntListener>& k);

 private:
  Ref<FunctionAsset> registered_;
  CallbackId subscription_ = 0;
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
