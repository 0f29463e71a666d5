/*
 * Strike moves the object to the target and starts a countdown; OnFrame runs it down and restores
 * the local position saved at first run.
 */
#include "combat/sword_strike.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace yg {

void SwordStrike::Strike() {
  if (left_ > 0) return;  // one swing at a time
  GetTransform().SetPosition(target.Value());
  left_ = strikeTime;
  onStrike.Invoke();
}

void SwordStrike::OnFrame() {
  if (left_ <= 0) return;
  left_ -= GetEngine().GetTime().deltaTime;
  if (left_ <= 0) GetTransform().SetLocalPosition(rest_);
}

}  // namespace yg
