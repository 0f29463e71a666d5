/*
 * Stores the flag and sends the matching time scale to the engine; resuming sets 1 whatever the
 * scale was before.
 */
#include "presentation/pause.h"

#include "platform/engine/engine.h"
#include "platform/feedback/time_scale_service.h"
#include "platform/reflect.h"

namespace yg {

void Pause::PauseTimeScale(bool pause) {
  paused = pause;
  GetEngine().TimeScale().SetTimeScale(pause ? 0.0f : 1.0f, 0, false);
}

void Pause::Describe(KindBuilder<Pause>& k) {
  k.Field("paused", &Pause::paused);
  k.Op("PauseTimeScale", &Pause::PauseTimeScale);
}

}  // namespace yg
