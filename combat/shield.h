#pragma once
// Shield: one guarded side of a damageable.

#include <vector>

#include "combat/direction.h"

namespace yg {

template <typename T>
class KindBuilder;

// An authored record inside a damageable's shield list.
struct Shield {
  // Describes its authored fields.
  static void Describe(KindBuilder<Shield>& k);

  // Where the shield faces now; it blocks attacks going the opposite way.
  Direction direction = Direction::None;
  // The directions the shield may turn to after a landed hit, in draw order.
  std::vector<Direction> directionAvailables;
};

}  // namespace yg
