/*
 * Hides a group at creation, then on each change of the value shows it at full alpha and queues a
 * delayed fade. At most one flash runs on the group, because each one kills its tweens first.
 */
#include "presentation/change_flash.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas_group.h"

namespace yg {

void ChangeFlash::OnCreated() {
  if (CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
  if (SharedValue<int>* v = variable.Get()) subscription_->Subscribe(&v->OnChanged(), [this](const int&) { Flash(); });
}

void ChangeFlash::OnDestroyed() {
  subscription_->Unsubscribe();
  // Ends a fade still waiting or running on the group, which is a separate object.
  if (CanvasGroup* group = canvasGroup.Get()) GetEngine().Tweens().Kill(*group);
}

void ChangeFlash::Flash() {
  CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  TweenService& tweens = GetEngine().Tweens();
  // Without this, an earlier fade would go on lowering the alpha just set to 1.
  tweens.Kill(*group);
  group->SetAlpha(1);
  // With the defaults the group is gone 1.4 seconds after the last change: 1.0 shown, then 0.4
  // fading.
  tweens.Fade(*group, 0.0f, fadeFor, Ease::Linear).SetDelay(shownFor).SetUnscaled();
}

void ChangeFlash::Describe(KindBuilder<ChangeFlash>& k) {
  k.Field("canvasGroup", &ChangeFlash::canvasGroup);
  k.Field("variable", &ChangeFlash::variable);
  k.Field("shownFor", &ChangeFlash::shownFor);
  k.Field("fadeFor", &ChangeFlash::fadeFor);
  k.Op("Flash", &ChangeFlash::Flash);
}

}  // namespace yg
