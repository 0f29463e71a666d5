#pragma once
// StrikeCue: what a player reads of an enemy's coming blow. It sits on the enemy's attack sign,
// which is active from the wind-up to the end of the attack, and tells the side the blow comes
// from (against the weapon's direction: the side a shield must face, the way to flick), how far
// the wind-up has gone and a countdown of it. Front ends draw it beside the attacker, on that
// side, with the authored glyph and colour.
//
// While enabled it counts itself in `showing` (cues up now) and, once, in `seen` (cues shown so
// far), which a hint for the first wind-ups reads.

#include <string>
#include <string_view>

#include "combat/direction.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class Damager;
class EnemyBehaviour;
template <typename T>
class KindBuilder;

class StrikeCue : public Component {
 public:
  static constexpr std::string_view kKindName = "StrikeCue";
  static void Describe(KindBuilder<StrikeCue>& k);

  Ref<EnemyBehaviour> behaviour;
  Ref<Damager> damager;
  // How front ends show it: one glyph and a colour standing out from the rest of the scene.
  std::string glyph = "!";
  Color colour{1.0f, 0.55f, 0.1f, 1.0f};
  // The countdown runs from this down to 1 over the wind-up.
  int countdownSteps = 3;
  Ref<SharedValue<int>> showing;
  Ref<SharedValue<int>> seen;

  // The cue an active child of `enemy` (its attack sign) shows now, or nullptr.
  static const StrikeCue* ShownBy(const SceneObject& enemy);

  // Where the blow comes from; None without a weapon or a direction.
  Direction Side() const;
  // 0 when the wind-up starts, 1 once the blow comes.
  float Progress() const;
  // countdownSteps .. 1 during the wind-up, 0 once the blow comes.
  int Countdown() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  RunState<bool> counted_;
};

}  // namespace yg
