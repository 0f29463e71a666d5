/*
 * Ties a lesson to the enter and empty signals of one battle area. Enabling subscribes, Begin
 * tests the shared values and trims the battle, and Finish records the result. The teaching flag
 * marks the lesson as this object's own, so Finish and OnDisabled leave the shared values alone
 * when it began none.
 */
#include "combat/battle_lesson.h"

#include "combat/battle_area.h"
#include "platform/reflect.h"

namespace yg {

void BattleLesson::OnEnabled() {
  BattleArea* a = area.Get();
  if (!a) return;
  // Remembered because the callback ids belong to this area's signals, even if the area field
  // changes before disabling.
  state_->subscribed = a;
  state_->enter = a->OnEnter.AddListener([self = Ref<BattleLesson>(this)] {
    if (BattleLesson* l = self.Get()) l->Begin();
  });
  state_->empty = a->onAreaEmpty.AddListener([self = Ref<BattleLesson>(this)] {
    if (BattleLesson* l = self.Get()) l->Finish();
  });
}

void BattleLesson::OnDisabled() {
  if (BattleArea* a = state_->subscribed.Get()) {
    a->OnEnter.RemoveListener(state_->enter);
    a->onAreaEmpty.RemoveListener(state_->empty);
  }
  state_->subscribed = nullptr;
  if (state_->teaching) {
    state_->teaching = false;
    if (SharedValue<bool>* v = active.Get()) v->SetValue(false);
  }
}

void BattleLesson::Begin() {
  SharedValue<bool>* on = lessonsOn.Get();
  SharedValue<int>* done = taught.Get();
  SharedValue<bool>* now = active.Get();
  BattleArea* a = area.Get();
  // Only the area is required; an unset shared value never blocks the lesson.
  if (!a || state_->teaching || (on && !on->Value()) || (done && done->Value() > 0) || (now && now->Value())) return;
  state_->teaching = true;
  if (now) now->SetValue(true);
  // Must come last: with enemies at 0 this can raise onAreaEmpty at once, and Finish needs
  // teaching already set.
  a->KeepFirst(enemies);
}

void BattleLesson::Finish() {
  if (!state_->teaching) return;
  state_->teaching = false;
  if (SharedValue<int>* v = taught.Get()) v->SetValue(1);
  if (SharedValue<bool>* v = active.Get()) v->SetValue(false);
}

void BattleLesson::Describe(KindBuilder<BattleLesson>& k) {
  k.Field("area", &BattleLesson::area);
  k.Field("lessonsOn", &BattleLesson::lessonsOn);
  k.Field("taught", &BattleLesson::taught);
  k.Field("active", &BattleLesson::active);
  k.Field("enemies", &BattleLesson::enemies);
  k.Op("Begin", &BattleLesson::Begin);
  k.Op("Finish", &BattleLesson::Finish);
}

}  // namespace yg
