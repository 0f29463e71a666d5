#include "app/scenarios/battle_autopilot.h"

#include <algorithm>
#include <array>

#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/damager.h"
#include "combat/direction.h"
#include "combat/health.h"
#include "combat/jar_area.h"
#include "platform/random.h"

namespace yg::scenarios {

BattleAutopilot::BattleAutopilot(Engine& engine, const BattleWatch& watch, FightOptions options, Report report)
    : engine_(engine), watch_(watch), options_(options), report_(std::move(report)) {}

SceneObject* BattleAutopilot::FindTarget() const {
  for (const Ref<BattleArea>& ref : watch_.Areas()) {
    BattleArea* area = ref.Get();
    if (!area || !area->Active() || area->IsComplete()) continue;
    for (const Ref<BattleNode>& nodeRef : area->BattleNodes()) {
      BattleNode* node = nodeRef.Get();
      if (!node || node->nodeType != BattleNode::NodeType::Attack) continue;
      SceneObject* enemy = node->CurrentEnnemy();
      if (!enemy || !enemy->ActiveInHierarchy()) continue;
      const BattleMover* mover = enemy->GetComponent<BattleMover>();
      const Health* health = enemy->GetComponent<Health>();
      // Strike only once the enemy stands at the spot, and only while it lives.
      if (mover && mover->move.IsComplete() && health && health->IsAlive()) return enemy;
    }
  }
  return nullptr;
}

void BattleAutopilot::Act(SceneObject* hero) {
  if (!hero) return;
  if (!sword_) {
    sword_ = hero->GetComponentInChildren<Damager>(/*includeInactive=*/true);
    if (sword_) swordRest_ = sword_->Owner().GetTransform().LocalPosition();
  }
  Damager* sword = sword_.Get();
  if (swordOut_) {
    // The stroke went through the enemy during the last frame's physics; bring the sword back.
    if (sword) sword->Owner().GetTransform().SetLocalPosition(swordRest_);
    swordOut_ = false;
    return;
  }
  for (const Ref<JarArea>& ref : watch_.Jars()) {
    JarArea* jar = ref.Get();
    if (!jar || !jar->Active() || std::find(broken_.begin(), broken_.end(), jar) != broken_.end()) continue;
    broken_.emplace_back(jar);
    report_("autopilot: breaks the jar");
    jar->BreakJar();
    return;
  }
  SceneObject* target = FindTarget();
  const double now = engine_.GetTime().time;
  if (!target) {
    target_ = nullptr;
    return;
  }
  if (target != target_.Get()) {
    target_ = target;
    nextStrike_ = now + options_.reaction;
    return;
  }
  if (now + 1e-6 < nextStrike_ || !sword) return;
  nextStrike_ = now + options_.strikeInterval;

  // Read the shields: a stroke is blocked by a shield facing against it.
  static constexpr std::array<Direction, 4> kStrokes = {Direction::Up, Direction::Down, Direction::Right,
                                                        Direction::Left};
  std::array<Direction, 4> open{}, guarded{};
  int openCount = 0, guardedCount = 0;
  const Damageable* damageable = target->GetComponent<Damageable>();
  for (Direction d : kStrokes) {
    if (damageable && damageable->TryProtect(d)) guarded[guardedCount++] = d;
    else open[openCount++] = d;
  }
  Direction stroke;
  if (guardedCount > 0 && (openCount == 0 || GlobalRandom().Value() < options_.misreadChance))
    stroke = guarded[GlobalRandom().Range(0, guardedCount)];
  else
    stroke = open[GlobalRandom().Range(0, openCount)];
  sword->SetDirection(std::string(DirectionName(stroke)));
  sword->Owner().GetTransform().SetPosition(target->GetTransform().Position());
  swordOut_ = true;
}

}  // namespace yg::scenarios
