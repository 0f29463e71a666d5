/*
 * Turns rises of a gold value into pooled coins crossing the screen. While enabled it listens to
 * two sources: a death only records a position and restarts a clock, and a rise of the gold
 * launches the coins, from that position if the clock is recent enough. A launch fixes each coin's
 * path and delay, so a counter that moves later is not followed. Frames then only advance time,
 * and Position works out a coin's place when asked.
 */
#include "presentation/gold_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/math/det_math.h"
#include "platform/reflect.h"
#include "platform/render.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace yg {

Vector2 GoldFlight::Coin::Position() const {
  const float t = clip.Value();
  const Vector2 p = from + (to - from) * t;
  // The half sine is 0 at both ends and 1 at t = 0.5. Going from y 100 to y 300 with an arc of 60,
  // the coin is at 200 + 60 = 260 halfway.
  return {p.x, p.y + det::Sin(std::numbers::pi_v<float> * t) * arc};
}

void GoldFlight::OnEnabled() {
  subscriptions_->died.Subscribe(
      from.Get(),
      [this](const Ref<SceneObject>& died) {
        if (const SceneObject* o = died.Get()) {
          // Copies the position rather than keeping the object, which may be gone by the time the
          // gold rises.
          diedAt_ = o->GetTransform().Position();
          sinceDeath_ = 0;
        }
      },
      false);
  if (SharedValue<int>* g = gold.Get()) {
    // Remembers the value subscribed to, so OnDisabled unsubscribes from that one even if `gold`
    // has been reassigned since.
    subscriptions_->followed = g;
    subscriptions_->goldId = g->OnPairChanged().Subscribe(
        [this](const int& now, const int& before) {
          // Spending launches nothing, and the size of a rise does not change the number of coins.
          if (now > before) Fly();
        },
        false);
  }
}

void GoldFlight::OnDisabled() {
  subscriptions_->died.Unsubscribe();
  if (SharedValue<int>* g = subscriptions_->followed.Get()) g->OnPairChanged().Unsubscribe(subscriptions_->goldId);
  subscriptions_->followed = nullptr;
  subscriptions_->goldId = 0;
  for (auto& c : coins_) c.clip.Stop();
}

void GoldFlight::Fly() {
  RectTransform* target = counter.Get();
  const Canvas* canvas = target ? target->RootCanvas() : nullptr;
  if (!canvas) return;
  const Rect r = canvas->CanvasToScreen(target->WorldRect());
  const Screen& screen = GetEngine().GetScreen();
  Vector2 start{screen.width * 0.5f, screen.height * 0.5f};
  if (sinceDeath_ >= 0 && sinceDeath_ <= fromFor)
    if (Camera* camera = screen.MainCamera()) {
      const Vector3 p = camera->WorldToScreenPoint(diedAt_);
      // A point with z at or below 0 is not in front of the camera, so the middle of the screen
      // stays the start.
      if (p.z > 0) start = {p.x, p.y};
    }
  const int n = std::clamp(coins, 0, static_cast<int>(kPool));
  for (int i = 0; i < n; ++i) {
    // The coin nearest its landing (or idle) is the one reused.
    Coin* slot = &coins_[0];
    for (auto& c : coins_) {
      if (!c.clip.running) {
        slot = &c;
        break;
      }
      if (c.clip.elapsed > slot->clip.elapsed) slot = &c;
    }
    // Spread a little around the start, the same way each time.
    const float spread = r.height * 0.6f;
    // Each coin sits 2.4 radians further round the start than the one before. A counter 20 pixels
    // high gives a distance of 12.
    slot->from = {start.x + spread * det::Cos(i * 2.4f), start.y + spread * det::Sin(i * 2.4f)};
    slot->to = r.Center();
    slot->arc = arc * static_cast<float>(screen.height);
    slot->delay = stagger * static_cast<float>(i);
    slot->size = r.height;
    // The clip starts at once even for a delayed coin: running marks the slot as taken, so the
    // next pass of the loop does not pick it as idle.
    slot->clip.Start(flightFor, Ease::InOutSine);
  }
}

size_t GoldFlight::FlyingCount() const {
  size_t n = 0;
  for (const auto& c : coins_) n += c.Flying() ? 1 : 0;
  return n;
}

void GoldFlight::OnFrame() {
  const float dt = GetEngine().GetTime().deltaTime;
  if (sinceDeath_ >= 0) sinceDeath_ += dt;
  for (auto& c : coins_) {
    if (!c.clip.running) continue;
    if (c.delay > 0) {
      c.delay -= dt;
      if (c.delay > 0) continue;
      // The delay is now zero or negative, and its overshoot goes to the clip so that the spacing
      // does not depend on the frame rate. A delay of 0.010 with a frame of 0.016 advances the
      // clip by 0.006.
      c.clip.Advance(-c.delay);
      c.delay = 0;
      continue;
    }
    c.clip.Advance(dt);
  }
}

void GoldFlight::RemapReferences(const ReferenceMap& map) { map.Remap(counter); }

void GoldFlight::Describe(KindBuilder<GoldFlight>& k) {
  k.Field("gold", &GoldFlight::gold);
  k.Field("from", &GoldFlight::from);
  k.Field("counter", &GoldFlight::counter);
  k.Field("coins", &GoldFlight::coins).Range(0, static_cast<double>(kPool));
  k.Field("flightFor", &GoldFlight::flightFor).Range(0, 10);
  k.Field("stagger", &GoldFlight::stagger).Range(0, 10);
  k.Field("fromFor", &GoldFlight::fromFor).Range(0, 60);
  k.Field("arc", &GoldFlight::arc).Range(0, 1);
  k.Op("Fly", &GoldFlight::Fly);
}

}  // namespace yg
