/*
 * Turns trigger contacts into AttractTo calls: Notify hands an Attractable this zone's transform,
 * and an exit hands it nullptr when stopFollowOnExit is set.
 */
#include "combat/attracter.h"

#include "platform/reflect.h"

namespace yg {

void Attracter::Notify(Attractable& attractable) { attractable.AttractTo(&GetTransform()); }

void Attracter::OnTriggerExit(Collider& other) { StopAttract(&other); }

void Attracter::StopAttract(Collider* other) {
  if (!stopFollowOnExit || !other) return;
  bool found = false;
  // A collider for which no Attractable is found is ignored.
  if (Attractable* attractable = TryGetObservable(*other, found)) attractable->AttractTo(nullptr);
}

void Attracter::Describe(KindBuilder<Attracter>& k) {
  k.Base<ColliderObserver<>>();
  k.Field("stopFollowOnExit", &Attracter::stopFollowOnExit);
  k.Op("StopAttract", &Attracter::StopAttract);
}

}  // namespace yg
