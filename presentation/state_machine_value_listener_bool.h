/*
 * Ties a bool event to one named parameter, while the base decides when to subscribe and which
 * animator receives the value.
 */
#pragma once
// StateMachineValueListenerBool: a StateMachineValueListener writing each raised bool into a bool parameter.

#include <string>
#include <string_view>

#include "platform/reactive/shared_event.h"
#include "presentation/state_machine_value_listener.h"

namespace yg {

class StateMachineValueListenerBool : public StateBehaviourKind<StateMachineValueListenerBool, StateMachineValueListener> {
 public:
  std::string_view KindName() const override { return "StateMachineValueListenerBool"; }

  Ref<SharedEvent<bool>> Event;
  std::string paramater;

  StateMachineValueListenerBool() = default;
  // Copies the settings only: subscribed_ stays null, so destroying the copy does not touch the
  // original's callback.
  StateMachineValueListenerBool(const StateMachineValueListenerBool& o) : StateBehaviourKind(o), Event(o.Event), paramater(o.paramater) {}
  // This cannot wait for the base destructor, where Unsubscribe is pure virtual and subscribed_ is
  // already gone.
  ~StateMachineValueListenerBool() override { Unsubscribe(); }

  static void Describe(KindBuilder<StateMachineValueListenerBool>& k);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  Ref<SharedEvent<bool>> subscribed_;
};

}  // namespace yg
