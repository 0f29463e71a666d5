/*
 * Pairs an int event with a parameter name and fills in the two subscription hooks that the base
 * calls when the animator is enabled and disabled.
 */
#pragma once
// StateMachineValueListenerInt: a StateMachineValueListener writing each raised int, as a float, into a float parameter.

#include <string>
#include <string_view>

#include "platform/reactive/shared_event.h"
#include "presentation/state_machine_value_listener.h"

namespace yg {

class StateMachineValueListenerInt : public StateBehaviourKind<StateMachineValueListenerInt, StateMachineValueListener> {
 public:
  std::string_view KindName() const override { return "StateMachineValueListenerInt"; }

  Ref<SharedEvent<int>> Event;
  std::string paramater;

  StateMachineValueListenerInt() = default;
  // Event and paramater are carried over, but the copy has to subscribe for itself.
  StateMachineValueListenerInt(const StateMachineValueListenerInt& o) : StateBehaviourKind(o), Event(o.Event), paramater(o.paramater) {}
  ~StateMachineValueListenerInt() override { Unsubscribe(); }

  static void Describe(KindBuilder<StateMachineValueListenerInt>& k);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  // The event holding the callback, or null while not subscribed.
  Ref<SharedEvent<int>> subscribed_;
};

}  // namespace yg
