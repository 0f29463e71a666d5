/*
 * Settles the gamble with one random draw. A win completes the area at once, while a loss only
 * wakes the battle object, and completion comes later through the subscription made in OnFirstRun.
 * The state keeps the battle and the subscription id together so that OnDestroyed can undo it.
 */
#include "combat/jar_area.h"

#include "platform/engine/scene_object.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void JarArea::OnFirstRun() {
  SceneObject* battleObject = BattleArea.Get();
  PathArea* battle = battleObject ? battleObject->GetComponent<PathArea>() : nullptr;
  // No subscription is made in this case, but a win and Complete still let the character go on.
  if (!battle) {
    LogWarning("JarArea has no battle area to wake");
    return;
  }
  state_->battle = battle;
  // The callback captures this object, so it must be removed before the object goes away.
  state_->subscription = battle->SubscribeOnCompleted([this](int index) { BattleArea_OnCompleted(index); });
}

void JarArea::OnDestroyed() {
  // Empty when OnFirstRun found no battle; there is then nothing to undo.
  if (PathArea* battle = state_->battle.Get()) battle->UnsubscribeOnCompleted(state_->subscription);
  state_->battle = nullptr;
}

void JarArea::BreakJar() {
  // At 50 percent a draw of 0.3 wins and 0.5 loses. The strict comparison means a chance of 0
  // never wins.
  if (GlobalRandom().Value() < ChanceToWin()) {
    // A missing experience value costs only the payout: the win is still announced and completed.
    if (SharedValue<int>* experience = playerExperience.Get())
      experience->SetValue(experience->Value() + experienceToGain);
    else
      LogWarning("JarArea has no player experience to pay into");
    OnWin.Invoke();
    RaiseCompleted(0);
    return;
  }
  if (SceneObject* battle = BattleArea.Get()) battle->SetActive(true);
  if (SceneObject* canvas = PassCanvas.Get()) canvas->SetActive(false);
  OnLoose.Invoke();
}

void JarArea::ShowCanvas(bool show) {
  if (SceneObject* canvas = PassCanvas.Get()) canvas->SetActive(show);
}

void JarArea::Complete() { RaiseCompleted(0); }

void JarArea::BattleArea_OnCompleted(int) { RaiseCompleted(0); }

void JarArea::Describe(KindBuilder<JarArea>& k) {
  // Not described through its PathArea base, like the battle area.
  k.Op("Enter", &JarArea::Enter);
  k.Op("Exit", &JarArea::Exit);
  k.Field("BattleArea", &JarArea::BattleArea);
  k.Field("PassCanvas", &JarArea::PassCanvas);
  k.Field("playerExperience", &JarArea::playerExperience);
  k.Field("experienceToGain", &JarArea::experienceToGain).Range(0, 1'000'000);
  k.Field("chanceToWin", &JarArea::chanceToWin);
  k.Field("OnWin", &JarArea::OnWin);
  k.Field("OnLoose", &JarArea::OnLoose);
  k.Op("BreakJar", &JarArea::BreakJar);
  k.Op("ShowCanvas", &JarArea::ShowCanvas);
  k.Op("Complete", &JarArea::Complete);
  k.Op("BattleArea_OnCompleted", &JarArea::BattleArea_OnCompleted);
}

}  // namespace yg
