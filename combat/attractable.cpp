/*
 * Moves an object a little each frame toward a target that another component hands over. AttractTo
 * records the target and a flag, and OnFrame reads both, stepping the position with SmoothDamp
 * until AttractTo(nullptr) clears them. Describe exposes the settings and AttractTo by name.
 */
#include "combat/attractable.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

Transform* Attractable::Target() const {
  SceneObject* target = target_.Get();
  return target ? &target->GetTransform() : nullptr;
}

float Attractable::DeltaTime() const {
  const Time& time = GetEngine().GetTime();
  return unscaledDeltaTime ? time.unscaledDeltaTime : time.deltaTime;
}

void Attractable::AttractTo(Transform* target) {
  attracted_ = target != nullptr;
  // The owner is kept as a Ref instead of the raw transform, so Target() can notice that the
  // object is gone.
  target_ = target ? &target->Owner() : nullptr;
  onAttract.Invoke();
}

void Attractable::OnFrame() {
  if (!IsObservable() || !attracted_) return;
  // A target destroyed while pulling leaves nothing to move toward.
  Transform* target = Target();
  if (!target) return;
  Transform& self = GetTransform();
  // SmoothDamp carries velocity from frame to frame, which is why it is a member rather than a
  // local.
  self.SetPosition(SmoothDamp(self.Position(), target->Position(), velocity, smoothTime, maxSpeed, DeltaTime()));
}

void Attractable::Describe(KindBuilder<Attractable>& k) {
  k.Base<Observable>();
  k.Field("smoothTime", &Attractable::smoothTime);
  k.Field("maxSpeed", &Attractable::maxSpeed);
  k.Field("unscaledDeltaTime", &Attractable::unscaledDeltaTime);
  k.Field("onAttract", &Attractable::onAttract);
  k.Field("velocity", &Attractable::velocity);
  // Wiring passes scene objects, so the lambda converts to a transform and lets nullptr through as
  // the request to stop.
  k.Call<SceneObject*>("AttractTo",
                       [](Attractable& a, SceneObject* target) { a.AttractTo(target ? &target->GetTransform() : nullptr); });
}

}  // namespace yg
