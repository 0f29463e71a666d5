#pragma once
// BattleAutopilot: plays the player's part of a battle headless, through the operations a
// player's input reaches. It breaks a jar it stands at, and strikes the enemy waiting at an
// attack spot: after a reaction delay, every strike interval, it reads the enemy's shields,
// picks a stroke direction they do not guard (now and then misreading them), sets it on the
// sword's Damager and moves the sword through the enemy for one frame.

#include <functional>
#include <string>
#include <vector>

#include "app/scenarios/battle_watch.h"
#include "platform/engine.h"
#include "platform/math.h"

namespace yg {
class Damager;
class JarArea;
}  // namespace yg

namespace yg::scenarios {

struct FightOptions {
  float reaction = 0.5f;        // seconds between an enemy arriving and the first stroke
  float strikeInterval = 0.45f;  // seconds between strokes
  float misreadChance = 0.15f;   // chance of a stroke into a guarded direction, when there is one
};

class BattleAutopilot {
 public:
  using Report = std::function<void(const std::string&)>;
  BattleAutopilot(Engine& engine, const BattleWatch& watch, FightOptions options, Report report);

  // Takes this frame's decision; `hero` is the character's object (its child holds the sword).
  void Act(SceneObject* hero);

 private:
  SceneObject* FindTarget() const;

  Engine& engine_;
  const BattleWatch& watch_;
  FightOptions options_;
  Report report_;
  Ref<Damager> sword_;
  Vector3 swordRest_ = Vector3::zero;
  bool swordOut_ = false;
  Ref<SceneObject> target_;
  double nextStrike_ = 0;
  std::vector<Ref<JarArea>> broken_;
};

}  // namespace yg::scenarios
