#pragma once
// RandomChance: raises one of two signals by a percent chance.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// RandomEvent() draws a unit value from the engine's global generator and raises
// OnChanceTrue when it is at most Chance(), OnChanceFalse otherwise.
class RandomChance : public Component {
 public:
  static constexpr std::string_view kKindName = "RandomChance";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RandomChance>& k);

  // Percent chance of the true signal.
  int chance = 50;
  // Raised when the draw succeeds.
  Signal<> OnChanceTrue;
  // Raised when the draw fails.
  Signal<> OnChanceFalse;

  // `chance` as a fraction: chance / 100.
  float Chance() const { return static_cast<float>(chance) / 100.0f; }
  // Draws once and raises one of the two signals (100 always true, 0 true only on a draw of 0).
  void RandomEvent();
};

}  // namespace yg
