#pragma once
// JarArea: a path-node area offering a gamble. Breaking the jar either pays experience and
// lets the character go on, or wakes a hidden battle whose completion lets it go on.

#include <string_view>

#include "levels/path_area.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class JarArea : public PathArea {
 public:
  static constexpr std::string_view kKindName = "JarArea";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<JarArea>& k);

  // The object of the hidden battle area; kept inactive until the jar is lost.
  Ref<SceneObject> BattleArea;
  // The object of the jar's interface.
  Ref<SceneObject> PassCanvas;
  // The player's experience, paid into on a win.
  Ref<SharedValue<int>> playerExperience;
  int experienceToGain = 0;
  // Percent chance of a win.
  int chanceToWin = 50;
  Signal<> OnWin;
  Signal<> OnLoose;

  // chanceToWin / 100.
  float ChanceToWin() const { return static_cast<float>(chanceToWin) / 100.0f; }

  // Draws in 0..1: below ChanceToWin pays experience, raises OnWin and completes with node 0;
  // otherwise wakes the battle area, hides the interface and raises OnLoose.
  void BreakJar();
  // Shows or hides the interface.
  void ShowCanvas(bool show);
  // Completes with node 0 (passing the jar without breaking it).
  void Complete();
  // The woken battle is won: completes with node 0 whatever index it gave.
  void BattleArea_OnCompleted(int nodeIndex);

  // Subscribes to the completion of the path area on the battle area object.
  void OnFirstRun() override;
  // Drops that subscription.
  void OnDestroyed() override;

 private:
  struct State {
    Ref<PathArea> battle;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
