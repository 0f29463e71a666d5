/*
 * Turns a bool value into a panel's visibility. A change reaches UpdateUI through the subscription
 * made on creation, and the first run calls it once with the present value. UpdateUI starts the
 * alpha tween, whose end leads to OnComplete and one of the two completion signals.
 */
#include "presentation/fade_canvas_group.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas_group.h"

namespace yg {

void FadeCanvasGroup::OnCreated() {
  if (SharedValue<bool>* v = fade.Get())
    subscription_->Subscribe(&v->OnChanged(), [this](const bool& shown) { UpdateUI(shown); });
}

void FadeCanvasGroup::OnDestroyed() {
  subscription_->Unsubscribe();
  // The tween's completion callback holds `this`, so the tween must not outlive the component.
  if (CanvasGroup* group = canvasGroup.Get()) GetEngine().Tweens().Kill(*group);
}

void FadeCanvasGroup::OnFirstRun() {
  CanvasGroup* group = canvasGroup.Get();
  // Starting at full alpha means a panel already shown has no visible fade-in, while a hidden one
  // fades out from 1.
  if (initialActive && group) group->SetAlpha(1);
  const SharedValue<bool>* v = fade.Get();
  UpdateUI(v ? v->Value() : false);
}

void FadeCanvasGroup::UpdateUI(bool shown) {
  CanvasGroup* group = canvasGroup.Get();
  if (group) {
    // Ends the previous fade first, so that two tweens never drive the same alpha in opposite
    // directions.
    GetEngine().Tweens().Kill(*group);
    // Real time: a panel that pauses the game still fades in.
    GetEngine().Tweens().Fade(*group, shown ? 1.0f : 0.0f, duration, ease).SetUnscaled().OnComplete([this] {
      OnComplete();
    });
  }
  // Raised even without a canvas group; the completion signals then stay silent, as no tween runs.
  OnFadeChanged.Invoke(shown);
  if (group) {
    group->SetInteractable(interactable && shown);
    group->SetBlocksRaycasts(blockRaycast && shown);
  }
}

void FadeCanvasGroup::OnComplete() {
  // Reads the value again when the fade ends, so the signal follows `fade` and not the argument
  // given to UpdateUI. A missing value counts as hidden.
  const SharedValue<bool>* v = fade.Get();
  if (v && v->Value()) onActiveComplete.Invoke();
  else onDisableComplete.Invoke();
}

void FadeCanvasGroup::Describe(KindBuilder<FadeCanvasGroup>& k) {
  k.Field("canvasGroup", &FadeCanvasGroup::canvasGroup);
  k.Field("fade", &FadeCanvasGroup::fade);
  k.Field("duration", &FadeCanvasGroup::duration);
  k.Field("ease", &FadeCanvasGroup::ease);
  k.Field("initialActive", &FadeCanvasGroup::initialActive);
  k.Field("onActiveComplete", &FadeCanvasGroup::onActiveComplete);
  k.Field("onDisableComplete", &FadeCanvasGroup::onDisableComplete);
  k.Field("OnFadeChanged", &FadeCanvasGroup::OnFadeChanged);
  k.Field("interactable", &FadeCanvasGroup::interactable);
  k.Field("blockRaycast", &FadeCanvasGroup::blockRaycast);
  k.Op("UpdateUI", &FadeCanvasGroup::UpdateUI);
}

}  // namespace yg
