#include "combat/hero_shield.h"

#include "platform/engine/engine.h"

namespace yg {

void HeroShield::Raise(const std::string& direction) {
  Direction d;
  Damageable* target = damageable.Get();
  if (!target || !TryParseDirection(direction, d) || d == Direction::None) return;
  if (target->shields.empty()) target->shields.emplace_back();
  target->shields.front().direction = d;
  left_ = guardTime;
  onRaise.Invoke(d);
}

void HeroShield::Lower() {
  Damageable* target = damageable.Get();
  left_ = 0;
  if (!target || target->shields.empty() || target->shields.front().direction == Direction::None) return;
  target->shields.front().direction = Direction::None;
  onLower.Invoke();
}

Direction HeroShield::Facing() const {
  const Damageable* target = damageable.Get();
  return target && !target->shields.empty() ? target->shields.front().direction : Direction::None;
}

void HeroShield::OnFrame() {
  if (left_ <= 0) return;
  left_ -= GetEngine().GetTime().deltaTime;
  if (left_ <= 0) Lower();
}

}  // namespace yg
