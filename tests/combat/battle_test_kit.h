#pragma once
// A small battle scene for the battle loop tests: a path node root holding the area and the
// battle system, home and attack nodes below it, and enemies carrying a BattleMover.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/battle_system.h"
#include "levels/path_node.h"
#include "platform/engine.h"

namespace yg::test {

class BattleScene : public ::testing::Test {
 protected:
  // Builds the scene with `homes` home nodes and `attacks` attack nodes (the first attack at
  // x = 4), then one enemy per entry of `bars` (its energy bar), fighting as additional
  // instances, each with its home node set when there is one. Runs the first frame.
  void Build(int homes, int attacks, const std::vector<int>& bars) {
    root = &engine.CreateObject("Battle");
    root->SetActive(false);
    for (int i = 0; i < homes; ++i) {
      SceneObject& child = root->CreateChild("Home" + std::to_string(i));
      child.GetTransform().SetLocalPosition(Vector3(static_cast<float>(-i), 0, 0));
      homeNodes.push_back(&child.AddComponent<BattleNode>());
    }
    for (int i = 0; i < attacks; ++i) {
      SceneObject& child = root->CreateChild("Attack" + std::to_string(i));
      child.GetTransform().SetLocalPosition(Vector3(4.0f + static_cast<float>(i), 0, 0));
      BattleNode& node = child.AddComponent<BattleNode>();
      node.nodeType = BattleNode::NodeType::Attack;
      attackNodes.push_back(&node);
    }
    for (size_t i = 0; i < bars.size(); ++i) {
      SceneObject& enemy = engine.CreateObject("Enemy" + std::to_string(i));
      BattleMover& mover = enemy.AddComponent<BattleMover>();
      mover.energyBar = bars[i];
      movers.push_back(&mover);
      if (i < homeNodes.size()) homeNodes[i]->SetBaseNode(&enemy);
    }
    pathNode = &root->AddComponent<PathNode>();
    pathNode->autoComplete = false;
    area = &root->AddComponent<BattleArea>();
    pathNode->area = area;
    for (BattleMover* m : movers) area->additionalInstances.emplace_back(&m->Owner());
    system = &root->AddComponent<BattleSystem>();
    root->SetActive(true);
    engine.Step(0.25f);
  }

  // The character arrives: the area is entered, then the node raises OnEnter.
  void Arrive() {
    area->Enter();
    pathNode->OnEnter.Invoke();
  }

  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(0.25f);
  }

  Engine engine;
  SceneObject* root = nullptr;
  PathNode* pathNode = nullptr;
  BattleArea* area = nullptr;
  BattleSystem* system = nullptr;
  std::vector<BattleNode*> homeNodes;
  std::vector<BattleNode*> attackNodes;
  std::vector<BattleMover*> movers;
};

}  // namespace yg::test
