#pragma once
// ScreenSettings: applies the screen's sleep timeout when enabled.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class ScreenSettings : public Component {
 public:
  static constexpr std::string_view kKindName = "ScreenSettings";
  static void Describe(KindBuilder<ScreenSettings>& k);

  // -1: the screen never dims; otherwise seconds.
  int sleepTimeout = -1;

  void SetSleepTimeout(int seconds);
  void OnEnabled() override { SetSleepTimeout(sleepTimeout); }
};

}  // namespace yg
