#pragma once
// DeathBursts: a burst where each foe dies, for the front ends to draw (a ring that grows and
// fades). `Burst(object)` (on the shared event `on`, the content's deaths) takes a burst from a
// fixed pool at the object's position, the oldest when all are in flight; bursts run on scaled time.

#include <array>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/reactive/shared_event_listener.h"
#include "presentation/motion_clip.h"
#include "presentation/value_event.h"

namespace yg {

class SceneObject;
template <typename T>
class KindBuilder;

class DeathBursts : public Component {
 public:
  static constexpr std::string_view kKindName = "DeathBursts";
  static void Describe(KindBuilder<DeathBursts>& k);

  static constexpr size_t kPool = 8;
  struct Ring {
    Vector3 at;
    MotionClip clip;
    // 0 as it starts, 1 as it is gone.
    float Progress() const { return clip.Progress(); }
    bool Live() const { return clip.running; }
  };

  Ref<SceneObjectEvent> on;
  float duration = 0.5f;
  // The burst's radius at its end, in world units.
  float radius = 1.6f;

  void Burst(SceneObject* object);
  void BurstAt(const Vector3& position);
  const std::array<Ring, kPool>& Bursts() const { return bursts_; }
  size_t LiveCount() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  RunState<EventSubscription<Ref<SceneObject>>> subscription_;
  std::array<Ring, kPool> bursts_{};
};

}  // namespace yg
