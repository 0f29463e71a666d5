/*
 * SetTarget fixes the start of a glide, and ManualUpdate then places the body afresh from that
 * start each time, not from its last position.
 */
#include "levels/rigidbody_target.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void RigidbodyTarget::SetTarget(SceneObject* transform) {
  target = transform;
  // Without a body the earlier start position stays.
  if (const Rigidbody* body = rigidbody.Get()) startPosition = body->Position();
  timer.Start(1.0f);
}

void RigidbodyTarget::ManualUpdate(float delta) {
  const SceneObject* goal = target.Get();
  Rigidbody* body = rigidbody.Get();
  if (!goal || !body) return;
  timer.Tick(timerMultplier * delta);
  // The goal is read at each update, so a moving target is followed. A curve value of 1.1 between
  // 0 and 10 gives 11, past the goal.
  body->MovePosition(
      Vector3::LerpUnclamped(startPosition, goal->GetTransform().Position(), moveCurve.Evaluate(timer.Value())));
}

void RigidbodyTarget::Describe(KindBuilder<RigidbodyTarget>& k) {
  k.Base<UpdateSelectionComponent>();
  k.Field("rigidbody", &RigidbodyTarget::rigidbody);
  k.Field("moveCurve", &RigidbodyTarget::moveCurve);
  k.Field("timerMultplier", &RigidbodyTarget::timerMultplier);
  k.Field("target", &RigidbodyTarget::target);
  k.Field("startPosition", &RigidbodyTarget::startPosition);
  k.Op("SetTarget", &RigidbodyTarget::SetTarget);
}

}  // namespace yg
