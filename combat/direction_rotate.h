#pragma once
// DirectionRotate: turns its object in its plane to face a 2D direction.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

template <typename T>
class KindBuilder;

class DirectionRotate : public Component {
 public:
  static constexpr std::string_view kKindName = "DirectionRotate";
  // Describes the operations wiring may call.
  static void Describe(KindBuilder<DirectionRotate>& k);

  // Sets the local rotation to (0, 0, a + 90) degrees, where a is the signed angle from (0, 1)
  // to `v` (counter-clockwise positive, -180 excluded: straight down counts as +180).
  void Rotate(Vector2 v);
};

}  // namespace yg
