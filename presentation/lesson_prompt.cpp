/*
 * Recomputes the prompt's visibility on the first run and every frame from `active` and a done
 * flag that stays set until the next lesson, when Apply sees `active` go from false to true and
 * clears it.
 */
#include "presentation/lesson_prompt.h"

#include "platform/reflect.h"
#include "platform/ui/canvas_group.h"

namespace yg {

void LessonPrompt::OnEnabled() {
  if (SharedEvent<>* e = doneOn.Get()) {
    // Remembered so that OnDisabled unsubscribes from this same event even if doneOn has been
    // pointed elsewhere.
    state_->subscribed = e;
    state_->doneId = e->Subscribe([self = Ref<LessonPrompt>(this)] {
      if (LessonPrompt* p = self.Get()) p->MarkDone();
    });
  }
}

void LessonPrompt::OnDisabled() {
  if (SharedEvent<>* e = state_->subscribed.Get()) e->Unsubscribe(state_->doneId);
  state_->subscribed = nullptr;
}

void LessonPrompt::MarkDone() {
  // Only what is done during the lesson counts.
  if (const SharedValue<bool>* a = active.Get(); a && a->Value()) state_->done = true;
}

bool LessonPrompt::Shown() const {
  const SharedValue<bool>* a = active.Get();
  return a && a->Value() && !state_->done;
}

void LessonPrompt::Apply() {
  const bool now = active.Get() && active.Get()->Value();
  if (now && !state_->wasActive) state_->done = false;  // a new lesson asks again
  state_->wasActive = now;
  // Must follow the reset above: a doneWhen already true as the lesson starts then hides the
  // prompt in this same call.
  if (const SharedValue<bool>* w = doneWhen.Get(); w && w->Value()) MarkDone();
  CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  const float alpha = Shown() ? 1.0f : 0.0f;
  if (group->Alpha() != alpha) group->SetAlpha(alpha);
}

void LessonPrompt::Describe(KindBuilder<LessonPrompt>& k) {
  k.Field("canvasGroup", &LessonPrompt::canvasGroup);
  k.Field("active", &LessonPrompt::active);
  k.Field("doneOn", &LessonPrompt::doneOn);
  k.Field("doneWhen", &LessonPrompt::doneWhen);
  k.Op("MarkDone", &LessonPrompt::MarkDone);
}

}  // namespace yg
