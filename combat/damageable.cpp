/*
 * Decides whether a hit is blocked or lands. Damage asks TryProtect first; a blocked hit ends at
 * onProtect, while a landed one records its source, redraws the shield directions and then raises
 * its signals. A weapon has to call NoteSource before Damage for LastHitBy to name it.
 */
#include "combat/damageable.h"

#include "foundation/array_utility.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void Damageable::Damage(int damage, Direction direction, Vector3 hitPosition) {
  if (!IsObservable()) return;
  // Taken and cleared before the block test, so a blocked hit's source is not credited with a
  // later hit.
  const Ref<SceneObject> source = *pendingSource_;
  *pendingSource_ = nullptr;
  if (TryProtect(direction)) {
    onProtect.Invoke();
    return;
  }
  *lastHitBy_ = source;
  RandomizeDirections();
  onDamageDirection.Invoke(direction);
  onDamage.Invoke(damage);
  onHitPosition.Invoke(hitPosition);
}

bool Damageable::TryProtect(Direction direction) const {
  const Direction blocking = Inverse(direction);
  for (const Shield& shield : shields)
    if (shield.direction == blocking) return true;
  return false;
}

void Damageable::RandomizeDirections() {
  const bool forwards = GlobalRandom().Value() > 0.5f;
  const size_t count = shields.size();
  Direction previous = Direction::None;
  std::vector<Direction> candidates;
  for (size_t step = 0; step < count; ++step) {
    Shield& shield = shields[forwards ? step : count - 1 - step];
    candidates.clear();
    // After a shield given Left, a list of Left and Up leaves just Up. If nothing is left,
    // RandomItem throws, with shields earlier in the walk already turned.
    for (Direction d : shield.directionAvailables)
      if (previous == Direction::None || d != previous) candidates.push_back(d);
    const Direction chosen = ArrayUtility::RandomItem(candidates);
    shield.direction = chosen;
    previous = chosen;
  }
}

void Damageable::Describe(KindBuilder<Damageable>& k) {
  k.Base<Observable>();
  k.Field("shields", &Damageable::shields);
  k.Field("onDamage", &Damageable::onDamage);
  k.Field("onDamageDirection", &Damageable::onDamageDirection);
  k.Field("onProtect", &Damageable::onProtect);
  k.Field("onHitPosition", &Damageable::onHitPosition);
  k.Op("TryProtect", &Damageable::TryProtect);
  k.Op("RandomizeDirections", &Damageable::RandomizeDirections);
}

}  // namespace yg
