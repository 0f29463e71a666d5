#include "presentation/hit_stop.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void HitStop::OnEnabled() {
  subscription_->Subscribe(on.Get(), [this] { Hold(); });
}

void HitStop::OnDisabled() {
  subscription_->Unsubscribe();
  clip_.Stop();
}

void HitStop::Hold() {
  if (!setting.Value()) return;
  clip_.Start(holdFor, Ease::Linear);
}

// A hold raised during this frame's moments lasts from the next frame on.
void HitStop::OnFrame() { clip_.Advance(GetEngine().GetTime().unscaledDeltaTime); }

void HitStop::Describe(KindBuilder<HitStop>& k) {
  k.Field("on", &HitStop::on);
  k.Field("setting", &HitStop::setting);
  k.Field("holdFor", &HitStop::holdFor).Range(0, 2);
  k.Op("Hold", &HitStop::Hold);
}

}  // namespace yg
