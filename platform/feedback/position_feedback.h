#pragma once
// PositionFeedback: a feedback step that carries its object to a destination.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math/vector.h"

namespace yg {

// The destination is set by gameplay code before the feedback plays (an orb flying to the
// character); front ends animate the travel from it.
class PositionFeedback : public Component {
 public:
  static constexpr std::string_view kKindName = "PositionFeedback";
  // Where the object travels to, in world space.
  Vector3 destination = Vector3::zero;
  // Seconds the travel takes.
  float duration = 0.5f;

  template <typename K>
  static void Describe(K& k) {
    k.Field("destination", &PositionFeedback::destination);
    k.Field("duration", &PositionFeedback::duration);
  }
};

}  // namespace yg
