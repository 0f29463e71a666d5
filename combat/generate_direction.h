#pragma once
// GenerateDirection: publishes one of its object's own axes together with its up vector.

#include <string_view>

#include "combat/vector3_direction.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class GenerateDirection : public Component {
 public:
  static constexpr std::string_view kKindName = "GenerateDirection";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<GenerateDirection>& k);

  Vector3Direction direction = Vector3Direction::Forward;
  // (world vector of `direction`, the transform's up vector).
  Vector3PairSignal onDirection;

  // Raises onDirection.
  void Generate();
};

}  // namespace yg
