/*
 * Ties a shared int's change event to `response`, holding the subscription in run state from
 * enable to disable.
 */
#include "foundation/int_value_listener.h"

#include "platform/reflect.h"

namespace yg {

void IntValueListener::OnEnabled() {
  SharedValue<int>* value = variable.Get();
  if (!value) return;
  state_->subscribed = value;
  // No replay: enabling raises nothing by itself, and OnFirstRun delivers the starting value.
  state_->subscription = value->OnChanged().Subscribe([this](const int& v) { response.Invoke(v); }, /*replay=*/false);
}

void IntValueListener::OnDisabled() {
  // Unsubscribes from the value recorded at enabling, since `variable` may have been reassigned
  // meanwhile.
  if (SharedValue<int>* value = state_->subscribed.Get()) value->OnChanged().Unsubscribe(state_->subscription);
  state_->subscribed = nullptr;
  state_->subscription = 0;
}

void IntValueListener::OnFirstRun() {
  // Raised even when the value is 0.
  if (const SharedValue<int>* value = variable.Get()) response.Invoke(value->Value());
}

void IntValueListener::Describe(KindBuilder<IntValueListener>& k) {
  k.Field("variable", &IntValueListener::variable);
  k.Field("response", &IntValueListener::response);
}

}  // namespace yg
