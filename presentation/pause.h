#pragma once
// Pause: stops and restarts game time through the feedback library's time-scale change.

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

  // Time scale 0 while paused, 1 otherwise, held with no time limit and no easing.
  void PauseTimeScale(bool pause);
};

}  // namespace yg
