#pragma once
// GoldFlight: coins flying to the gold counter when the gold grows, for the front ends to draw.
// Each rise of `gold` sends `coins` coins from a fixed pool, one after another, from where the
// last foe died (the shared event `from`, seen through the main camera, if it died within the
// last `fromFor` seconds; else the middle of the screen) to the middle of `counter`, along an arc.
// Screen pixels, origin at the bottom left; scaled time, so a paused game's coins wait. Front ends
// draw them over the scene and under the interface: they sink into the counter's box.

#include <array>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/reactive/shared_event_listener.h"
#include "platform/reactive/shared_value.h"
#include "presentation/motion_clip.h"
#include "presentation/value_event.h"

namespace yg {

class RectTransform;
class SceneObject;
template <typename T>
class KindBuilder;

class GoldFlight : public Component {
 public:
  static constexpr std::string_view kKindName = "GoldFlight";
  static void Describe(KindBuilder<GoldFlight>& k);

  static constexpr size_t kPool = 16;
  struct Coin {
    Vector2 from, to;
    float arc = 0;    // pixels the path rises at its middle
    float delay = 0;  // seconds before it sets off
    float size = 0;   // pixels
    MotionClip clip;
    bool Flying() const { return clip.running && delay <= 0; }
    Vector2 Position() const;
  };

  Ref<SharedValue<int>> gold;
  Ref<SceneObjectEvent> from;
  Ref<RectTransform> counter;
  int coins = 5;
  float flightFor = 0.7f;
  float stagger = 0.06f;
  float fromFor = 2.0f;
  // The arc's rise, as a share of the screen's height.
  float arc = 0.06f;

  // Sends the coins (what a rise of the gold does).
  void Fly();
  const std::array<Coin, kPool>& Coins() const { return coins_; }
  size_t FlyingCount() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct Subscriptions {
    EventSubscription<Ref<SceneObject>> died;
    CallbackId goldId = 0;
    Ref<SharedValue<int>> followed;
  };
  RunState<Subscriptions> subscriptions_;
  std::array<Coin, kPool> coins_{};
  Vector3 diedAt_;
  float sinceDeath_ = -1;  // seconds since the last death seen (-1: none)
};

}  // namespace yg
