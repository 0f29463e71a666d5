#pragma once
// HitStop: the picture held a moment on a big hit. `Hold` (on the shared event `on`, the content's
// big hits) starts a hold of `holdFor` seconds of real time unless `setting` (the player's)
// reads false; the front ends keep showing the picture they drew while `Holding`. The game's clock
// does not stop, so a run goes the same whatever the setting.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/value_ref.h"
#include "presentation/motion_clip.h"
#include "presentation/value_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class HitStop : public Component {
 public:
  static constexpr std::string_view kKindName = "HitStop";
  static void Describe(KindBuilder<HitStop>& k);

  Ref<SharedEvent<void>> on;
  // The player's setting that lets it happen (none: always).
  ValueRef<bool> setting{true};
  float holdFor = 0.07f;

  void Hold();
  bool Holding() const { return clip_.running; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  RunState<EventSubscription<void>> subscription_;
  MotionClip clip_;
};

}  // namespace yg
