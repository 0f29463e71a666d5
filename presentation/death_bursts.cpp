/*
 * Keeps a fixed pool of timed rings: the subscribed event or a direct call starts one at a
 * position, and each frame advances them by scaled time.
 */
#include "presentation/death_bursts.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void DeathBursts::OnEnabled() {
  subscription_->Subscribe(on.Get(), [this](const Ref<SceneObject>& object) { Burst(object.Get()); }, false);
}

void DeathBursts::OnDisabled() {
  subscription_->Unsubscribe();
  // Ends the rings in flight, so that none resumes at the next enable.
  for (auto& b : bursts_) b.clip.Stop();
}

void DeathBursts::Burst(SceneObject* object) {
  if (object) BurstAt(object->GetTransform().Position());
}

void DeathBursts::BurstAt(const Vector3& position) {
  Ring* slot = &bursts_[0];
  // The first idle ring wins. With all eight running, the scan ends on the one with the largest
  // elapsed time, which is cut short and restarted at the new position.
  for (auto& b : bursts_) {
    if (!b.Live()) {
      slot = &b;
      break;
    }
    if (b.clip.elapsed > slot->clip.elapsed) slot = &b;
  }
  slot->at = position;
  slot->clip.Start(duration, Ease::OutQuad);
}

size_t DeathBursts::LiveCount() const {
  size_t n = 0;
  for (const auto& b : bursts_) n += b.Live() ? 1 : 0;
  return n;
}

void DeathBursts::OnFrame() {
  const float dt = GetEngine().GetTime().deltaTime;
  for (auto& b : bursts_) b.clip.Advance(dt);
}

void DeathBursts::Describe(KindBuilder<DeathBursts>& k) {
  k.Field("on", &DeathBursts::on);
  k.Field("duration", &DeathBursts::duration).Range(0, 10);
  k.Field("radius", &DeathBursts::radius).Range(0, 100);
  k.Op("Burst", &DeathBursts::Burst);
}

}  // namespace yg
