/*
 * Sets the named trigger on the animator whenever the shared event is raised.
 */
#include "presentation/state_machine_value_listener_trigger.h"

#include "platform/reflect.h"

namespace yg {

void StateMachineValueListenerTrigger::Subscribe() {
  Unsubscribe();
  SharedEvent<void>* e = Event.Get();
  if (!e) return;
  // The event has no payload, so unlike the typed listeners this one asks for no replay.
  id_ = e->SubscribeVoid([this] {
    if (Animator* a = Target("Animator reference not found State Machine Atom Listener")) a->SetTrigger(paramater);
  });
  subscribed_ = e;
}

void StateMachineValueListenerTrigger::Unsubscribe() {
  // Must pair with SubscribeVoid, which issued id_.
  if (auto* e = subscribed_.Get()) e->UnsubscribeVoid(id_);
  subscribed_ = nullptr;
}

void StateMachineValueListenerTrigger::Describe(KindBuilder<StateMachineValueListenerTrigger>& k) {
  k.Base<StateMachineValueListener>();
  k.Field("Event", &StateMachineValueListenerTrigger::Event);
  k.Field("paramater", &StateMachineValueListenerTrigger::paramater);
}

}  // namespace yg
