/*
 * Holds what the derived listeners share: the animator they write to, the logger, and the moments
 * at which they subscribe.
 */
#include "presentation/state_machine_value_listener.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void StateMachineValueListener::OnStateEnter(Animator& a) {
  // A live animator is kept on later entries; it is replaced only once the reference has become
  // null.
  if (hasAnimatorReference && animator.Get()) return;
  animator = &a;
  hasAnimatorReference = true;
}

void StateMachineValueListener::OnAnimatorEnabled(Animator& a) {
  // The logger is stored before subscribing because a replayed value may reach Target during
  // Subscribe.
  log_ = &a.GetEngine().Log();
  Subscribe();
}

void StateMachineValueListener::OnAnimatorDisabled(Animator&) { Unsubscribe(); }

Animator* StateMachineValueListener::Target(const std::string& warning) {
  Animator* a = hasAnimatorReference ? animator.Get() : nullptr;
  if (!a && log_) log_->Warning(warning, this);
  return a;
}

void StateMachineValueListener::Describe(KindBuilder<StateMachineValueListener>& k) {
  k.Base<StateBehaviour>();
  k.Field("hasAnimatorReference", &StateMachineValueListener::hasAnimatorReference);
}

}  // namespace yg
