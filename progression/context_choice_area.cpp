/*
 * Keeps a path area from completing until a choice is settled or a hidden battle is won. Settle
 * and Fight record the first choice; Enter, OnFrame and the battle's completion callback act on it
 * once the area is active. Wake and Complete each take effect once, guarded by flags in the run
 * state.
 */
#include "progression/context_choice_area.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void ContextChoiceArea::OnFirstRun() {
  SceneObject* object = battle.Get();
  PathArea* area = object ? object->GetComponent<PathArea>() : nullptr;
  if (!area) return;
  state_->battle = area;
  state_->subscription = area->SubscribeOnCompleted([this](int) {
    // The win is recorded even while this area is inactive; OnFrame then completes it.
    state_->won = true;
    if (Active()) Complete();
  });
}

void ContextChoiceArea::OnDestroyed() {
  if (PathArea* area = state_->battle.Get()) area->UnsubscribeOnCompleted(state_->subscription);
  state_->battle = nullptr;
}

void ContextChoiceArea::Settle() {
  if (state_->choice != Choice::None) return;
  state_->choice = Choice::Settle;
  // While the character is arriving its node does not listen yet: the next frame completes.
  if (Active()) Complete();
}

void ContextChoiceArea::Fight() {
  if (state_->choice != Choice::None) return;
  if (!battle) {
    LogWarning("ContextChoiceArea has no battle to wake; the way onward opens");
    // With no battle to win, the fight is recorded as a settlement, so OnFrame can still complete
    // an area that is not active yet.
    state_->choice = Choice::Settle;
    if (Active()) Complete();
    return;
  }
  state_->choice = Choice::Fight;
  if (Active()) Wake();
}

void ContextChoiceArea::Enter() {
  PathArea::Enter();
  if (state_->choice == Choice::Fight) Wake();
}

void ContextChoiceArea::OnFrame() {
  if (!Active() || state_->completed) return;
  if (state_->choice == Choice::Settle || state_->won) Complete();
}

void ContextChoiceArea::Wake() {
  if (state_->woken) return;
  state_->woken = true;
  if (SceneObject* object = battle.Get()) object->SetActive(true);
  OnFight.Invoke();
}

void ContextChoiceArea::Complete() {
  if (state_->completed) return;
  // Set before the signals, so a listener that calls back into this area cannot complete it a
  // second time.
  state_->completed = true;
  OnSettled.Invoke();
  RaiseCompleted(0);
}

void ContextChoiceArea::Describe(KindBuilder<ContextChoiceArea>& k) {
  // Not described through its PathArea base, like the battle area.
  k.Op("Enter", &ContextChoiceArea::Enter);
  k.Op("Exit", &ContextChoiceArea::Exit);
  k.Field("battle", &ContextChoiceArea::battle);
  k.Field("OnFight", &ContextChoiceArea::OnFight);
  k.Field("OnSettled", &ContextChoiceArea::OnSettled);
  k.Op("Settle", &ContextChoiceArea::Settle);
  k.Op("Fight", &ContextChoiceArea::Fight);
}

}  // namespace yg
