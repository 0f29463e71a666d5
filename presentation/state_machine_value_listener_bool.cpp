/*
 * Forwards bools from the shared event to the animator that Target returns.
 */
#include "presentation/state_machine_value_listener_bool.h"

#include "platform/reflect.h"

namespace yg {

void StateMachineValueListenerBool::Subscribe() {
  // Dropping the old subscription first keeps a second enable from leaving two callbacks.
  Unsubscribe();
  SharedEvent<bool>* e = Event.Get();
  if (!e) return;
  id_ = e->Subscribe(
      [this, e](const bool& v) {
        if (Animator* a = Target("Animator reference not found for " + e->Name() + " State Machine Atom Listener"))
          a->SetBool(paramater, v);
      },
      /*replay=*/true);
  // The event is remembered apart from Event, so Unsubscribe still reaches the one that issued id_
  // if Event is reassigned.
  subscribed_ = e;
}

void StateMachineValueListenerBool::Unsubscribe() {
  if (auto* e = subscribed_.Get()) e->Unsubscribe(id_);
  subscribed_ = nullptr;
}

void StateMachineValueListenerBool::Describe(KindBuilder<StateMachineValueListenerBool>& k) {
  k.Base<StateMachineValueListener>();
  k.Field("Event", &StateMachineValueListenerBool::Event);
  k.Field("paramater", &StateMachineValueListenerBool::paramater);
}

}  // namespace yg
