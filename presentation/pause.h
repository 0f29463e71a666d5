#pragma once
// Pause: stops and restarts game time. It holds the time scale's top layer at 0, so nothing else
// that changes the time scale (a slow motion ending, a feedback) undoes it; only this component
// lifts it, when unpaused or disabled (its screen going away).

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class Pause : public Component {
 public:
  static constexpr std::string_view kKindName = "Pause";
  static void Describe(KindBuilder<Pause>& k);

  bool paused = false;

  // Time stopped while paused; unpaused, the scale below the pause comes back (a slow motion
  // still running, or normal speed).
  void PauseTimeScale(bool pause);

  void OnDisabled() override;
};

}  // namespace yg
