/*
 * Passes ints from the shared event to a float parameter of the animator.
 */
#include "presentation/state_machine_value_listener_int.h"

#include "platform/reflect.h"

namespace yg {

void StateMachineValueListenerInt::Subscribe() {
  Unsubscribe();
  SharedEvent<int>* e = Event.Get();
  if (!e) return;
  id_ = e->Subscribe(
      [this](const int& v) {
        // Whole numbers are exact in a float up to 16777216; 16777217 would arrive as 16777216.
        if (Animator* a = Target("Animator reference not found State Machine Atom Listener")) a->SetFloat(paramater, static_cast<float>(v));
      },
      /*replay=*/true);
  subscribed_ = e;
}

void StateMachineValueListenerInt::Unsubscribe() {
  // After the first call subscribed_ is null, so a repeated call, such as disable followed by
  // destruction, does nothing.
  if (auto* e = subscribed_.Get()) e->Unsubscribe(id_);
  subscribed_ = nullptr;
}

void StateMachineValueListenerInt::Describe(KindBuilder<StateMachineValueListenerInt>& k) {
  k.Base<StateMachineValueListener>();
  k.Field("Event", &StateMachineValueListenerInt::Event);
  k.Field("paramater", &StateMachineValueListenerInt::paramater);
}

}  // namespace yg
