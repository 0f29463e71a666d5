#pragma once
// BasicMovement3D: a keyboard test controller that moves and turns its object.

#include <functional>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

// Every frame moves the object in its own space by the normalized vector of the axes
// "Horizontal", "Jump", "Vertical" x speed x frame time, and turns it about its own up axis by
// "Look" x rotationSpeed degrees (per frame, not scaled by frame time). The axes come from an
// axis source set by the front end; without one every axis reads 0.
class BasicMovement3D : public Component {
 public:
  static constexpr std::string_view kKindName = "BasicMovement3D";
  // Describes its authored fields.
  static void Describe(KindBuilder<BasicMovement3D>& k);

  // Reads an input axis by name, -1 to 1.
  using AxisSource = std::function<float(std::string_view axis)>;

  float speed = 7.0f;
  float rotationSpeed = 2.0f;

  // Where the axes are read from (run-time).
  void SetAxisSource(AxisSource source) { axes_ = std::move(source); }

  void OnFrame() override;

 private:
  float Axis(std::string_view name) const { return axes_ ? axes_(name) : 0.0f; }
  AxisSource axes_;
};

}  // namespace yg
