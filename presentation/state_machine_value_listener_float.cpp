/*
 * Carries floats from the shared event to the animator, which is looked up at each raise rather
 * than captured.
 */
#include "presentation/state_machine_value_listener_float.h"

#include "platform/reflect.h"

namespace yg {

void StateMachineValueListenerFloat::Subscribe() {
  Unsubscribe();
  SharedEvent<float>* e = Event.Get();
  // With no event assigned the listener stays unsubscribed, and subscribed_ remains null from the
  // call above.
  if (!e) return;
  id_ = e->Subscribe(
      [this](const float& v) {
        if (Animator* a = Target("Animator reference not found State Machine Atom Listener")) a->SetFloat(paramater, v);
      },
      /*replay=*/true);
  subscribed_ = e;
}

void StateMachineValueListenerFloat::Unsubscribe() {
  // Uses the remembered event, not Event, because id_ belongs to the former.
  if (auto* e = subscribed_.Get()) e->Unsubscribe(id_);
  subscribed_ = nullptr;
}

void StateMachineValueListenerFloat::Describe(KindBuilder<StateMachineValueListenerFloat>& k) {
  k.Base<StateMachineValueListener>();
  k.Field("Event", &StateMachineValueListenerFloat::Event);
  k.Field("paramater", &StateMachineValueListenerFloat::paramater);
}

}  // namespace yg
