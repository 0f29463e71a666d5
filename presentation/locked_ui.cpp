/*
 * Keeps a shared lock flag, the alpha of a set of images and a signal in step. The flag's own
 * changes, the extra event and direct calls all go through SetLocked, so each source has the same
 * effect.
 */
#include "presentation/locked_ui.h"

#include "platform/reflect.h"
#include "platform/ui/image.h"

namespace yg {

void LockedUI::OnEnabled() {
  SharedValue<bool>* value = lockedVariable.Get();
  // Without the variable the extra event is not subscribed either.
  if (!value) return;
  state_->value.Subscribe(&value->OnChanged(), [this](const bool& v) { SetLocked(v); });
  SetLocked(value->Value());
  if (SharedEvent<bool>* e = UpdateLockEvent.Get())
    state_->extra.Subscribe(e, [this](const bool& v) { SetLocked(v); });
}

void LockedUI::OnDisabled() {
  state_->value.Unsubscribe();
  state_->extra.Unsubscribe();
}

void LockedUI::SetLocked(bool locked) {
  // Written back so that a state coming from the extra event or from a direct call reaches the
  // shared value too.
  if (SharedValue<bool>* value = lockedVariable.Get()) value->SetValue(locked);
  for (const LockedAlpha& entry : images) {
    Image* image = entry.image.Get();
    if (!image) continue;
    Color c = image->GetColor();
    // Only the alpha is replaced and the image keeps its tint; with the default alphas, locking
    // takes it from 1 to 0.5.
    c.a = locked ? entry.lockedAlpha : entry.alpha;
    if (c != image->GetColor()) image->SetColor(c);
  }
  // Raised on every call, even when the state is the same as before.
  onLocked.Invoke(locked);
}

void LockedUI::LockedAlpha::Describe(KindBuilder<LockedAlpha>& k) {
  k.Field("image", &LockedAlpha::image);
  k.Field("alpha", &LockedAlpha::alpha);
  k.Field("lockedAlpha", &LockedAlpha::lockedAlpha);
}

void LockedUI::Describe(KindBuilder<LockedUI>& k) {
  k.Field("lockedVariable", &LockedUI::lockedVariable);
  k.Field("UpdateLockEvent", &LockedUI::UpdateLockEvent);
  k.Field("images", &LockedUI::images);
  k.Field("onLocked", &LockedUI::onLocked);
  k.Op("SetLocked", &LockedUI::SetLocked);
  k.Op("SetUnlocked", &LockedUI::SetUnlocked);
}

}  // namespace yg
