/*
 * Connects an event without a payload to a named trigger, using the base for the animator lookup
 * and the timing of the subscription.
 */
#pragma once
// StateMachineValueListenerTrigger: a StateMachineValueListener writing a trigger at each raise.

#include <string>
#include <string_view>

#include "platform/reactive/shared_event.h"
#include "presentation/state_machine_value_listener.h"

namespace yg {

class StateMachineValueListenerTrigger : public StateBehaviourKind<StateMachineValueListenerTrigger, StateMachineValueListener> {
 public:
  std::string_view KindName() const override { return "StateMachineValueListenerTrigger"; }

  Ref<SharedEvent<void>> Event;
  std::string paramater;

  StateMachineValueListenerTrigger() = default;
  // A copy shares the event and parameter name but not the subscription, which stays with the
  // original.
  StateMachineValueListenerTrigger(const StateMachineValueListenerTrigger& o) : StateBehaviourKind(o), Event(o.Event), paramater(o.paramater) {}
  // Removes the callback while this object's members still exist, since it reads paramater through
  // this.
  ~StateMachineValueListenerTrigger() override { Unsubscribe(); }

  static void Describe(KindBuilder<StateMachineValueListenerTrigger>& k);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Ref<SharedEvent<void>> subscribed_;
};

}  // namespace yg
