/*
 * Funnels the four physics callbacks into Handle, which filters by the observing switch and the
 * mode flags and then passes the collider to the virtual OnContact, where the layer mask is
 * applied.
 */
#include "foundation/collider_observer.h"

namespace yg {

void ColliderObserver<void>::Handle(Mode flag, Collider& other) {
  if (!isObserving_) return;
  if ((mode & flag) == 0) return;
  // Set before OnContact so that handlers can read it; a contact then rejected by its layer has
  // still changed it.
  currentMode = flag;
  OnContact(other);
}

void ColliderObserver<void>::OnTriggerEnter(Collider& other) { Handle(TriggerEnter, other); }
void ColliderObserver<void>::OnTriggerExit(Collider& other) { Handle(TriggerExit, other); }
void ColliderObserver<void>::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) Handle(CollisionEnter, *collision.collider);
}
void ColliderObserver<void>::OnCollisionExit(const Collision& collision) {
  if (collision.collider) Handle(CollisionExit, *collision.collider);
}

void ColliderObserver<void>::OnContact(Collider& other) {
  if (InMask(other.Layer())) onNotify.Invoke(&other);
}

}  // namespace yg
