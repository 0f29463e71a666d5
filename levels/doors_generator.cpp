/*
 * Opens the door variant that fits the player's map node and ties its path nodes and signs to the
 * ways onward. OnFirstRun reads the number of ways, has EnableDoors choose the child and link its
 * nodes, then writes the sign texts. Signs are written only for indexes that have both an authored
 * name and a way.
 */
#include "levels/doors_generator.h"

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "runmap/way_name.h"

namespace yg {

void DoorsGenerator::OnFirstRun() {
  const NodeObject* player = playerNode.Get();
  if (!player || !player->node) {
    LogWarning("DoorsGenerator has no current map node: every door stays closed");
    EnableDoors(0);
    return;
  }
  const int ways = player->node->NumberOfOutgoings();
  EnableDoors(ways);
  for (size_t i = 0; i < wayNames.size() && static_cast<int>(i) < ways; ++i)
    if (SharedValue<std::string>* name = wayNames[i].Get())
      name->SetValue(WayName(player, runMap.Get(), i, GetEngine().Texts()));
}

void DoorsGenerator::EnableDoors(int numberOfDoors) {
  const SceneObject& owner = Owner();
  for (size_t i = 0; i < owner.ChildCount(); ++i) {
    SceneObject& variant = owner.Child(i);
    // Child i stands for i + 1 doors: with 2 ways only child 1 stays active, and with 0 no child
    // matches, so all are closed.
    if (static_cast<int>(i) + 1 != numberOfDoors) {
      variant.SetActive(false);
      continue;
    }
    door = &variant;
    variant.SetActive(true);
    std::vector<PathNode*> nodes;
    variant.GetComponentsInChildren(nodes);
    for (PathNode* node : nodes) node->LinkIncomingNode(previousNode.Get());
  }
}

void DoorsGenerator::Describe(KindBuilder<DoorsGenerator>& k) {
  k.Field("playerNode", &DoorsGenerator::playerNode);
  k.Field("previousNode", &DoorsGenerator::previousNode);
  k.Field("runMap", &DoorsGenerator::runMap);
  k.Field("wayNames", &DoorsGenerator::wayNames);
  k.Field("door", &DoorsGenerator::door);
  k.Op("EnableDoors", &DoorsGenerator::EnableDoors);
}

}  // namespace yg
