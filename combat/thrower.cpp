/*
 * Ties the object to its shared event and point from creation to destruction, remembering each
 * source beside its subscription id.
 */
#include "combat/thrower.h"

#include "platform/engine/transform.h"

namespace yg {

void Thrower::Look(const Vector3& point) {
  // Read when the point changes, so a writer of both must set the distance first, or the previous
  // aim's value decides.
  if (const SharedValue<float>* distance = aimDistance.Get(); distance && distance->Value() == 0) return;
  GetTransform().LookAt(point, Vector3::up);
}

void Thrower::Throw() { OnThrow.Invoke(); }

void Thrower::OnCreated() {
  if (SharedEventBase* e = atomBaseEvent.Get()) {
    throwId_ = e->SubscribeVoid([this] { Throw(); });
    throwSource_ = e;
  }
  if (SharedValue<Vector3>* v = lookAt.Get()) {
    // Without replay, a point stored before creation turns nothing.
    lookId_ = v->OnChanged().Subscribe([this](const Vector3& p) { Look(p); }, /*replay=*/false);
    lookSource_ = v;
  }
}

void Thrower::OnDestroyed() {
  // Uses the remembered source, since atomBaseEvent may have been reassigned since subscribing.
  if (SharedEventBase* e = throwSource_.Get()) e->UnsubscribeVoid(throwId_);
  if (SharedValue<Vector3>* v = lookSource_.Get()) v->OnChanged().Unsubscribe(lookId_);
  throwSource_ = nullptr;
  lookSource_ = nullptr;
}

}  // namespace yg
