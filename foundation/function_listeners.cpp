/*
 * Subscribes a component's listener records to their formulas while it is enabled, and converts
 * published floats to ints for the int records. Each record tracks its own subscription, so
 * enabling twice adds no second callback.
 */
#include "foundation/function_listeners.h"

#include <cmath>
#include <limits>

#include "platform/reflect.h"

namespace yg {

int PublishTruncatedInt::operator()(float value) const {
  // NaN fails both comparisons below and would otherwise reach the cast.
  if (std::isnan(value)) return 0;
  // The bound is 2^31, which a float holds exactly, unlike 2147483647. Casting an out-of-range
  // float is undefined, so only values that fit get through: -2.7 gives -2.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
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
