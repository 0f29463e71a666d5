#include "combat/direction_checker.h"

#include "platform/reflect.h"

namespace yg {

namespace {
// One eighth of the way from 1 to -1.
constexpr float kMatchThreshold = 0.75f;
}  // namespace

void DirectionChecker::Direction::CompareDirection(Vector2 v) {
  if (Vector2::Dot(direction.Normalized(), v.Normalized()) >= kMatchThreshold) onDirection.Invoke(*this);
}

void DirectionChecker::Check() { Check(checkedDirection.Value()); }

void DirectionChecker::Check(Vector2 v) {
  // Index loop: a handler may change the entries.
  for (size_t i = 0; i < directions.size(); ++i) directions[i].CompareDirection(v);
}

std::vector<DirectionChecker::Direction> DirectionChecker::DefaultDirections() {
  std::vector<Direction> entries(4);
  entries[0].name = "Up";
  entries[0].direction = Vector2(0, 1);
  entries[1].name = "Right";
  entries[1].direction = Vector2(1, 0);
  entries[2].name = "Down";
  entries[2].direction = Vector2(0, -1);
  entries[3].name = "Left";
  entries[3].direction = Vector2(-1, 0);
  return entries;
}

void DirectionChecker::Direction::Describe(KindBuilder<Direction>& k) {
  k.Field("name", &Direction::name);
  k.Field("direction", &Direction::direction);
  k.Field("onDirection", &Direction::onDirection);
}

void DirectionChecker::Describe(KindBuilder<DirectionChecker>& k) {
  k.Field("checkedDirection", &DirectionChecker::checkedDirection);
  k.Field("directions", &DirectionChecker::directions);
  k.Op("Check", static_cast<void (DirectionChecker::*)()>(&DirectionChecker::Check));
}

}  // namespace yg
