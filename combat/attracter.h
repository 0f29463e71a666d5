#pragma once
// Attracter: a zone that pulls the Attractables entering it toward itself and may release
// those that leave.

#include <string_view>

#include "combat/attractable.h"
#include "foundation/collider_observer.h"

namespace yg {

template <typename T>
class KindBuilder;

class Attracter : public ColliderObserver<Attractable> {
 public:
  static constexpr std::string_view kKindName = "Attracter";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Attracter>& k);

  // Releases objects that leave the zone.
  bool stopFollowOnExit = false;

  // Starts pulling `attractable` toward this zone's transform (the observable is not notified).
  void Notify(Attractable& attractable) override;
  // Every trigger exit goes to StopAttract, whatever IsObserving and mode say.
  void OnTriggerExit(Collider& other) override;
  // With stopFollowOnExit, releases the Attractable found for `other` (mask, then the object
  // and its ancestors); nothing for nullptr.
  void StopAttract(Collider* other);
};

}  // namespace yg
