#include "combat/direction_checker.h"

#include "platform/reflect.h"

namespace yg {

namespace {
// One eighth of the way from 1 to -1.
constexpr float kMatchThreshold = 0.75f;
}  // namespace

DirectionChecker::Direction::Direction(std::string name_, Vector2 direction_, Signal<Direction> onDirection_)
    : name(std::move(name_)), direction(direction_), onDirection(std::move(onDirection_)) {}

void DirectionChecker::Direction::CompareDirection(Vector2 v) {
  if (Vector2::Dot(direction.Normalized(), v.Normalized()) < kMatchThreshold) return;
  // The handlers get a copy: the entry itself moves when a handler adds entries.
  Direction payload;
  payload.name = name;
  payload.direction = direction;
  onDirection.Invoke(payload);
}

void DirectionChecker::Check() { Check(checkedDirection.Value()); }

void DirectionChecker::Check(Vector2 v) {
  if (checking_) {
    // A check from one of this checker's own handlers: the entries by position.
    for (size_t i = 0; i < directions.size(); ++i) directions[i].CompareDirection(v);
    return;
  }
  // Each entry present now gets a slot; handlers may add, remove or reorder entries (the
  // vector reallocating under a running signal carries the signal along), and each slot is
  // looked up again before its turn.
  struct Walking {
    DirectionChecker& checker;
    ~Walking() {
      for (Direction& d : checker.directions) d.walkSlot.value = 0;
      checker.checking_ = false;
    }
  } walking{*this};
  checking_ = true;
  const size_t count = directions.size();
  for (size_t i = 0; i < count; ++i) directions[i].walkSlot.value = i + 1;
  size_t hint = 0;
  for (size_t slot = 1; slot <= count; ++slot) {
    size_t at = hint < directions.size() && directions[hint].walkSlot.value == slot ? hint : directions.size();
    for (size_t i = 0; at == directions.size() && i < directions.size(); ++i)
      if (directions[i].walkSlot.value == slot) at = i;
    if (at == directions.size()) continue;  // removed by an earlier handler
    directions[at].CompareDirection(v);
    hint = at + 1;
  }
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
  k.Op("Check", static_cast<void (DirectionChecker::*)(Vector2)>(&DirectionChecker::Check));
}

}  // namespace yg
