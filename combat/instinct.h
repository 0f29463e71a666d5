#pragma once
// Instinct: a slow-motion effect lasting a few seconds of real time.

#include <string_view>

#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class Instinct : public Component {
 public:
  static constexpr std::string_view kKindName = "Instinct";
  // The fixed step and the longest frame at normal speed.
  static constexpr float kStep = 0.02f;
  static void Describe(KindBuilder<Instinct>& k);

  // A percentage.
  ValueRef<float> chanceToTrigger{100.0f};
  ValueRef<float> timeScale{0.5f};
  // Seconds of real time.
  ValueRef<float> duration{3.0f};
  Signal<> onStartInstinct;
  Signal<> onEndInstinct;
  Timer timer{1.0f};

  // Triggers when a draw in 0..100 is at most chanceToTrigger.
  void TryTrigger();
  // Slows time to timeScale for `duration` real seconds (a second trigger restarts the count).
  void Trigger();
  // Back to normal speed.
  void OnComplete();

  void OnEnabled() override;
  void OnFrame() override;
};

}  // namespace yg
