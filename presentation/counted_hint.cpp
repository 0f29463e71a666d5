/*
 * Polls two shared ints and turns the result into a canvas group's alpha, on the first run and on
 * each frame.
 */
#include "presentation/counted_hint.h"

#include "platform/reflect.h"
#include "platform/ui/canvas_group.h"

namespace yg {

bool CountedHint::Shown() const {
  const SharedValue<int>* now = showing.Get();
  const SharedValue<int>* count = seen.Get();
  // An unset `seen` sets no limit, while an unset `showing` keeps the hint hidden. With `times` at
  // 3, a count of 3 still shows and 4 hides.
  return now && now->Value() > 0 && (!count || count->Value() <= times);
}

void CountedHint::Apply() {
  CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  const float alpha = Shown() ? 1.0f : 0.0f;
  if (group->Alpha() != alpha) group->SetAlpha(alpha);
}

void CountedHint::Describe(KindBuilder<CountedHint>& k) {
  k.Field("canvasGroup", &CountedHint::canvasGroup);
  k.Field("showing", &CountedHint::showing);
  k.Field("seen", &CountedHint::seen);
  k.Field("times", &CountedHint::times);
}

}  // namespace yg
