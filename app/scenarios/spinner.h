#pragma once
// A minimal per-frame component: turns an angle at a constant speed.

#include "platform/engine.h"

namespace yg::scenarios {

class Spinner : public Component {
 public:
  static constexpr std::string_view kKindName = "Spinner";
  float speed = 90;  // degrees per second
  float Angle() const { return angle_; }
  void OnFrame() override { angle_ += speed * GetEngine().GetTime().deltaTime; }

 private:
  float angle_ = 0;
};

}  // namespace yg::scenarios
