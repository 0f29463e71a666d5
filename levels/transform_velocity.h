#pragma once
// TransformVelocity: publishes how far its object moved since the previous frame.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

// Every frame writes to `velocity` the squared distance moved since the previous frame (not
// divided by the frame time), to `isMoving` whether it exceeds `threshold`, then stores the position.
class TransformVelocity : public Component {
 public:
  static constexpr std::string_view kKindName = "TransformVelocity";
  // Describes its authored fields.
  static void Describe(KindBuilder<TransformVelocity>& k);

  ValueRef<float> threshold = 0.1f;
  ValueRef<bool> isMoving;
  ValueRef<float> velocity;
  // The position stored at the previous frame.
  Vector3 lastPosition = Vector3::zero;

  void OnFrame() override;
};

}  // namespace yg
