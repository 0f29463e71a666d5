#include "combat/hero_shield.h"

#include "platform/engine/engine.h"

namespace yg {

void HeroShield::Raise(const std::string& direction) {
  Direction d;
  Damageable* target = damageable.Get();
  if (!target || !TryParseDirection(direction, d) || d == Direction::None) return;
  // One shield while raised, holding its side when a blow lands anyway.
  target->shields.assign(1, Shield{d, {d}});
  left_ = guardTime;
  onRaise.Invoke(d);
}

void HeroShield::Lower() {
  Damageable* target = damageable.Get();
  left_ = 0;
  if (!target || target->shields.empty()) return;
  // Lowered, there is no shield at all: even an attack without a side gets through.
  target->shields.clear();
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
