/*
 * Spawns a template copy on state exit, reading the animator's position at that moment; the copy
 * is given no parent here, and an unset or rootless template spawns nothing.
 */
#include "presentation/on_exit_instantiate.h"

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/reflect.h"

namespace yg {

void OnExitInstantiate::OnStateExit(Animator& animator) {
  Template* t = template_.Get();
  if (!t || !t->Root()) return;
  animator.GetEngine().Instantiate(*t->Root(), animator.GetTransform().Position(), Quaternion::Identity());
}

void OnExitInstantiate::Describe(KindBuilder<OnExitInstantiate>& k) {
  k.Base<StateBehaviour>();
  k.Field("template", &OnExitInstantiate::template_);
}

}  // namespace yg
