#pragma once
// DirectionChecker: names a 2D vector by the authored direction entries it lies close to.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class DirectionChecker : public Component {
 public:
  static constexpr std::string_view kKindName = "DirectionChecker";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<DirectionChecker>& k);

  // One named reference direction.
  struct Direction {
    // Describes its authored fields.
    static void Describe(KindBuilder<Direction>& k);

    Direction() = default;
    Direction(std::string name, Vector2 direction, Signal<Direction> onDirection = {});

    std::string name;
    // Need not be of unit length.
    Vector2 direction;
    // Raised with the entry itself when a classified vector matches it.
    Signal<Direction> onDirection;

    // Raises onDirection when `v` lies within about 41.4 degrees of `direction` (the dot
    // product of both normalised is at least 0.75); a zero vector matches nothing. The signal
    // carries a copy of the entry's name and direction, so its handlers may change the entries.
    void CompareDirection(Vector2 v);

    // The entry's place in the check in progress (0: none). Moves keep it; copies start at 0.
    struct WalkSlot {
      size_t value = 0;
      WalkSlot() = default;
      WalkSlot(const WalkSlot&) {}
      WalkSlot(WalkSlot&&) noexcept = default;
      WalkSlot& operator=(const WalkSlot&) { return *this; }
      WalkSlot& operator=(WalkSlot&&) noexcept = default;
    };
    WalkSlot walkSlot;
  };

  // The vector Check() classifies.
  ValueRef<Vector2> checkedDirection;
  std::vector<Direction> directions = DefaultDirections();

  // Classifies the current value of checkedDirection.
  void Check();
  // Every entry, in order, compares `v` and raises its signal on a match. Handlers may add and
  // remove entries: an entry removed before its turn is not compared, one added joins the next check.
  void Check(Vector2 v);

  // "Up" (0, 1), "Right" (1, 0), "Down" (0, -1), "Left" (-1, 0).
  static std::vector<Direction> DefaultDirections();

 private:
  bool checking_ = false;
};

using DirectionEntrySignal = Signal<DirectionChecker::Direction>;
template <>
struct SignalName<DirectionChecker::Direction> {
  static constexpr std::string_view value = "DirectionEntrySignal";
};

}  // namespace yg
