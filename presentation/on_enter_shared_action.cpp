/*
 * Runs a referenced shared action each time an animator state is entered; an unset reference makes
 * entry do nothing.
 */
#include "presentation/on_enter_shared_action.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSharedAction::OnStateEnter(Animator& /*animator*/) {
  if (SharedAction* a = action.Get()) a->Do();
}

void OnEnterSharedAction::Describe(KindBuilder<OnEnterSharedAction>& k) {
  k.Base<StateBehaviour>();
  k.Field("action", &OnEnterSharedAction::action);
}

}  // namespace yg
