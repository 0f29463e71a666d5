/*
 * Holds the float event, the parameter name and the current subscription; the base starts and ends
 * that subscription as the animator is enabled and disabled.
 */
#pragma once
// StateMachineValueListenerFloat: a StateMachineValueListener writing each raised float into a float parameter.

#include <string>
#include <string_view>

#include "platform/reactive/shared_event.h"
#include "presentation/state_machine_value_listener.h"

namespace yg {

class StateMachineValueListenerFloat : public StateBehaviourKind<StateMachineValueListenerFloat, StateMachineValueListener> {
 public:
  std::string_view KindName() const override { return "StateMachineValueListenerFloat"; }

  Ref<SharedEvent<float>> Event;
  std::string paramater;

  StateMachineValueListenerFloat() = default;
  // The subscription is left out, so a copy hears nothing until its own Subscribe runs.
  StateMachineValueListenerFloat(const StateMachineValueListenerFloat& o) : StateBehaviourKind(o), Event(o.Event), paramater(o.paramater) {}
  // The callback captures this, so it has to be removed before the object goes away.
  ~StateMachineValueListenerFloat() override { Unsubscribe(); }

  static void Describe(KindBuilder<StateMachineValueListenerFloat>& k);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Ref<SharedEvent<float>> subscribed_;
};

}  // namespace yg
