#pragma once
// RepeatAction: runs an authored action again and again, each period with a probability.

#include <string_view>

#include "foundation/delay_action.h"

namespace yg {

template <typename T>
class KindBuilder;

// A DelayAction that re-arms itself at the end of every period and then runs `action` when a
// unit draw of the engine's global generator is below `chance`.
class RepeatAction : public DelayAction {
 public:
  static constexpr std::string_view kKindName = "RepeatAction";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RepeatAction>& k);

  // Probability, 0 to 1, that one period runs the action (0 never; 1 unless the draw is exactly 1).
  float chance = 0.0f;

  // Restarts the period first, then draws and runs the action when the draw is below `chance`.
  void Act() override;
};

}  // namespace yg
