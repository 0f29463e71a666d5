#pragma once
// DoorsGenerator: opens as many doors as the current map node has ways onward.

#include <string>
#include <string_view>
#include <vector>

#include "levels/path_node.h"
#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

// Its object's children are the door variants: child k holds k + 1 doors. When it first runs
// it keeps the variant matching the player node's number of outgoing connections active (none
// on the boss level) and links the variant's path nodes after `previousNode`, in hierarchy
// order, so that door i leads to outgoing map node i. Door i's sign, `wayNames[i]`, is then told
// where it leads, in the words of the map screen's way buttons ("Mystery", "Battle, left").
class DoorsGenerator : public Component {
 public:
  static constexpr std::string_view kKindName = "DoorsGenerator";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<DoorsGenerator>& k);

  // The player node asset.
  Ref<NodeObject> playerNode;
  // The last path node before the doors.
  Ref<PathNode> previousNode;
  // The run's map, for the names of the ways onward.
  Ref<MapObject> runMap;
  // What each door's sign shows, by door.
  std::vector<Ref<SharedValue<std::string>>> wayNames;
  // The variant that was opened (set at run time), or none.
  Ref<SceneObject> door;

  // Activates child numberOfDoors - 1, linking its active path nodes after `previousNode`;
  // deactivates every other child.
  void EnableDoors(int numberOfDoors);

  void OnFirstRun() override;
};

}  // namespace yg
