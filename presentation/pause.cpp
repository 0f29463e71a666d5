/*
 * Maps a pause flag onto the time scale's Pause layer, holding it at 0 or releasing it.
 */
#include "presentation/pause.h"

#include "platform/engine/engine.h"
#include "platform/feedback/time_scale_service.h"
#include "platform/reflect.h"

namespace yg {

void Pause::PauseTimeScale(bool pause) {
  paused = pause;
  TimeScaleService& scale = GetEngine().TimeScale();
  if (pause)
    scale.Hold(TimeScaleLayer::Pause, 0.0f);
  else
    scale.Release(TimeScaleLayer::Pause);
}

void Pause::OnDisabled() {
  // Checking the flag first leaves the layer alone when this component is not pausing.
  if (paused) PauseTimeScale(false);
}

void Pause::Describe(KindBuilder<Pause>& k) {
  k.Field("paused", &Pause::paused);
  k.Op("PauseTimeScale", &Pause::PauseTimeScale);
}

}  // namespace yg
