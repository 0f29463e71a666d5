#pragma once
// ScreenShake: a small shake of the whole picture on a big hit, for the front ends to move the
// scene by. `Shake` (on the shared event `on`, the content's big hits) starts it unless
// `setting` (the player's) reads false; it fades out over `duration` seconds of real time.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/value_ref.h"
#include "presentation/motion_clip.h"
#include "presentation/value_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class ScreenShake : public Component {
 public:
  static constexpr std::string_view kKindName = "ScreenShake";
  static void Describe(KindBuilder<ScreenShake>& k);

  Ref<SharedEvent<void>> on;
  // The player's setting that lets it happen (none: always).
  ValueRef<bool> setting{true};
  // How far the picture moves at most, as a share of the screen's shorter side.
  float strength = 0.012f;
  float duration = 0.22f;

  void Shake();
  // The picture's offset now, as shares of the screen's shorter side (x right, y up).
  Vector2 Offset() const;
  bool Shaking() const { return clip_.running; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  RunState<EventSubscription<void>> subscription_;
  MotionClip clip_;
};

}  // namespace yg
