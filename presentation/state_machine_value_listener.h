#pragma once
// StateMachineValueListener: the base of state behaviours that turn a shared event into a
// parameter of their state machine. They subscribe while their animator is enabled and learn
// the state machine the first time their state is entered; a raise before that only logs a
// warning with the behaviour as context.

#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;
class Logger;

class StateMachineValueListener : public StateBehaviour {
 public:
  std::string_view KindName() const override { return "StateMachineValueListener"; }

  bool hasAnimatorReference = false;
  Ref<Animator> animator;

  StateMachineValueListener() = default;
  StateMachineValueListener(const StateMachineValueListener& o)
      : StateBehaviour(o), hasAnimatorReference(o.hasAnimatorReference), animator(o.animator) {}

  void OnStateEnter(Animator& a) override;
  void OnAnimatorEnabled(Animator& a) override;
  void OnAnimatorDisabled(Animator& a) override;

  static void Describe(KindBuilder<StateMachineValueListener>& k);

 protected:
  // The state machine to write to, or nullptr after logging `warning`.
  Animator* Target(const std::string& warning);
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  CallbackId id_ = 0;

 private:
  Logger* log_ = nullptr;
};

}  // namespace yg
