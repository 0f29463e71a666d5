#pragma once
// RigidbodyTarget: glides a physics body from where it was to a target object along a curve.

#include <string_view>

#include "foundation/timer.h"
#include "foundation/update_selection_component.h"
#include "platform/math.h"
#include "platform/physics/rigidbody.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

// Each update with a target ticks `timer` (a 1 s timer) by timerMultplier x delta and moves
// the body to the unclamped blend of `startPosition` and the target's current position by
// moveCurve(timer value).
class RigidbodyTarget : public UpdateSelectionComponent {
 public:
  static constexpr std::string_view kKindName = "RigidbodyTarget";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RigidbodyTarget>& k);

  Ref<Rigidbody> rigidbody;
  EasingCurve moveCurve = EasingCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float timerMultplier = 1.0f;
  Ref<SceneObject> target;
  Vector3 startPosition = Vector3::zero;
  Timer timer;

  // Stores the target, takes the body's position as `startPosition` and restarts `timer` for 1 s.
  void SetTarget(SceneObject* transform);

  void ManualUpdate(float delta) override;
};

}  // namespace yg
