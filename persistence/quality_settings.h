#pragma once
// QualitySettings: applies the fixed-DPI resolution scaling factor when enabled.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class QualitySettings : public Component {
 public:
  static constexpr std::string_view kKindName = "QualitySettings";
  static void Describe(KindBuilder<QualitySettings>& k);

  float scale = 0.6f;

  void SetResolutionScalingFixedDPIFactor(float factor);
  void OnEnabled() override { SetResolutionScalingFixedDPIFactor(scale); }
};

}  // namespace yg
