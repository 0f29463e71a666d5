/*
 * Enters the types of the levels into the registry under fixed names, which is how authored
 * content reaches the fields and operations their Describe functions list. The calls are grouped
 * by topic, but their order also matters: a base has to come before the kinds derived from it. A
 * new kind belongs in its group, after its base.
 */
#include "levels/levels_kinds.h"

#include "levels/basic_movement_3d.h"
#include "levels/cinematique_load_scene.h"
#include "levels/companion_scene.h"
#include "levels/doors_generator.h"
#include "levels/event_point.h"
#include "levels/exit.h"
#include "levels/level_generator.h"
#include "levels/path.h"
#include "levels/path_area.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "levels/path_visual_settings.h"
#include "levels/rigidbody_movement.h"
#include "levels/rigidbody_target.h"
#include "levels/room.h"
#include "levels/room_anchors.h"
#include "levels/room_settings.h"
#include "levels/scene_loader.h"
#include "levels/transform_velocity.h"
#include "levels/transition_collection.h"
#include "platform/reflect.h"

namespace yg {

void RegisterLevelsKinds(TypeRegistry& types) {
  // Scene loading.
  types.Register<SceneLoader>("SceneLoader");
  types.Register<CinematiqueLoadScene>("CinematiqueLoadScene");
  types.Register<TransitionCollection>("TransitionCollection");
  types.Register<CompanionScene>("CompanionScene");

  // The path graph. PathArea is abstract: the combat areas derive from it.
  types.Register<PathArea>("PathArea");
  // DoorsGenerator and PathMovement hold references to this kind, and Path collects it from child
  // objects.
  types.Register<PathNode>("PathNode");
  types.Register<Path>("Path");
  types.Register<Exit>("Exit");
  // A plain record and not a component: it belongs to no object and only carries described fields.
  types.Register<EventPoint>("EventPoint");
  types.Register<PathVisualSettings>("PathVisualSettings");

  // Movement.
  types.Register<PathMovement>("PathMovement");
  types.Register<RigidbodyTarget>("RigidbodyTarget");
  types.Register<RigidbodyMovement>("RigidbodyMovement");
  types.Register<TransformVelocity>("TransformVelocity");
  // The string matches the class's kKindName; keep the two alike when renaming.
  types.Register<BasicMovement3D>("BasicMovement3D");

  // Level generation.
  types.Register<RoomSettings>("RoomSettings");
  types.Register<Room>("Room");
  types.Register<RoomAnchors>("RoomAnchors");
  types.Register<DoorsGenerator>("DoorsGenerator");
  // Advancing to the next level looks for a SceneLoader on the same object, so authored content
  // needs both kinds.
  types.Register<LevelGenerator>("LevelGenerator");

  // Wiring across scenes through event assets.
}

}  // namespace yg
