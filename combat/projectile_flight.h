#pragma once
// ProjectileFlight: flies its object along its forward axis at `speed` units per second of
// scaled time (each fixed step) and removes it after `lifetime` seconds.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class ProjectileFlight : public Component {
 public:
  static constexpr std::string_view kKindName = "ProjectileFlight";

  float speed = 30;
  float lifetime = 0.6f;

  void OnFixedStep() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("speed", &ProjectileFlight::speed);
    k.Field("lifetime", &ProjectileFlight::lifetime);
  }

 private:
  float age_ = 0;
};

}  // namespace yg
