/*
 * Picks the door variant that fits the map node the player stands on and ties its path nodes to
 * the route leading up to them.
 */
#include "levels/doors_generator.h"

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void DoorsGenerator::OnFirstRun() {
  const NodeObject* player = playerNode.Get();
  if (!player || !player->node) {
    LogWarning("DoorsGenerator has no current map node: every door stays closed");
    EnableDoors(0);
    return;
  }
  EnableDoors(player->node->NumberOfOutgoings());
}

void DoorsGenerator::EnableDoors(int numberOfDoors) {
  const SceneObject& owner = Owner();
  for (size_t i = 0; i < owner.ChildCount(); ++i) {
    SceneObject& variant = owner.Child(i);
    // With numberOfDoors 2, child 0 counts as 1 and is switched off, while child 1 counts as 2 and
    // opens. 0 matches no child, so every variant closes.
    if (static_cast<int>(i) + 1 != numberOfDoors) {
      variant.SetActive(false);
      continue;
    }
    door = &variant;
    // Activated before the collection below, which is meant to gather active nodes.
    variant.SetActive(true);
    std::vector<PathNode*> nodes;
    variant.GetComponentsInChildren(nodes);
    for (PathNode* node : nodes) node->LinkIncomingNode(previousNode.Get());
  }
}

void DoorsGenerator::Describe(KindBuilder<DoorsGenerator>& k) {
  k.Field("playerNode", &DoorsGenerator::playerNode);
  k.Field("previousNode", &DoorsGenerator::previousNode);
  k.Field("door", &DoorsGenerator::door);
  k.Op("EnableDoors", &DoorsGenerator::EnableDoors);
}

}  // namespace yg
