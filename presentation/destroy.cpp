/*
 * Requests removal of the owner, at once or from a countdown run in OnFrame.
 */
#include "presentation/destroy.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void Destroy::DestroyObject() {
  if (delay <= 0) {
    GetEngine().Destroy(Owner());
    return;
  }
  // A second call while one is pending starts the full delay again.
  pending_ = true;
  left_ = delay;
}

void Destroy::OnFrame() {
  if (!pending_) return;
  left_ -= GetEngine().GetTime().deltaTime;
  if (left_ <= 0) {
    // Cleared so that the countdown asks for removal only once.
    pending_ = false;
    GetEngine().Destroy(Owner());
  }
}

void Destroy::Describe(KindBuilder<Destroy>& k) {
  k.Field("delay", &Destroy::delay);
  k.Op("DestroyObject", &Destroy::DestroyObject);
}

}  // namespace yg
