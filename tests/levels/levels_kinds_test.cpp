/*
 * Checks the registered level kinds and then plays a whole level from authored JSON. The level's
 * room raises a shared event that puts the character on its route; arriving on a door node raises
 * another, which makes the level generator show the panel, move the player's map node and swap the
 * scenes. When the scene loader finishes, its authored calls take the panel down and clear the
 * loading flag. No test code moves the character: it sets up the map, loads the game scene and
 * steps the engine.
 */
#include "levels/levels_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/foundation_kinds.h"
#include "levels/level_generator.h"
#include "levels/path_movement.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "runmap/map.h"
#include "runmap/node_blueprint.h"
#include "runmap/runmap_kinds.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One level scene: a room with a two-node route, then doors for one or two ways onward, each
// door node raising DoorTaken with its index when the character arrives on it.
std::string LevelScene(const std::string& name, float z) {
  // Adding z to the positions keeps the two levels 100 units apart, so a character standing in the
  // second one must have been placed there anew.
  auto at = [z](float x, float dz) {
    return "[" + std::to_string(x) + ", 0, " + std::to_string(z + dz) + "]";
  };
  // The index is written twice: into the object's name and as the argument that arrival on the
  // node sends through DoorTaken. That argument is what the generator receives as the door number.
  auto door = [&](int index, float x) {
    return R"({"name": "Door)" + std::to_string(index) + R"(", "position": )" + at(x, 10) +
           R"(, "components": [{"kind": "PathNode", "OnEnter": [{"asset": "DoorTaken", "call": "Raise", "arg": )" +
           std::to_string(index) + "}]}]}";
  };
  // The route nodes stand at z and z + 5 and the doors at z + 10. N2 is authored without an
  // outgoing node, because DoorsGenerator links it at run time to the nodes of the variant it
  // opens.
  return R"({"name": ")" + name + R"(", "objects": [
    {"name": "Room", "components": [
       {"kind": "Room", "paths": ["Room/Route"], "onRoomGenerated": [{"asset": "RoomEntered", "call": "Raise"}]}],
     "children": [{"name": "Route", "components": [{"kind": "Path", "nodes": ["Room/Route/N1", "Room/Route/N2"]}],
       "children": [
         {"name": "N1", "position": )" + at(0, 0) + R"(, "components": [{"kind": "PathNode", "outgoingNodes": ["Room/Route/N2"]}]},
         {"name": "N2", "position": )" + at(0, 5) + R"(, "components": [{"kind": "PathNode", "incomingNodes": ["Room/Route/N1"]}]}
       ]}]},
    {"name": "Doors", "components": [{"kind": "DoorsGenerator", "playerNode": "PlayerNode", "previousNode": "Room/Route/N2"}],
     "children": [{"name": "One", "children": [)" + door(0, 0) + R"(]},
                  {"name": "Two", "children": [)" + door(0, -5) + ", " + door(1, 5) + R"(]}]}
  ]})";
}

// The game scene and the levels never name each other's objects. They meet through shared assets
// such as RoomEntered, DoorTaken and PlayerNode, so a level can be swapped without touching the
// wiring. SetCurrentNode is authored without an argument and receives the room object the event
// carries, while SetIsLoading is given a fixed false.
const char* const kGame = R"({
  "assets": [
    {"kind": "SharedValue<float>", "id": "DashSpeed", "initialValue": 50},
    {"kind": "SharedEvent<SceneObject>", "id": "RoomEntered"},
    {"kind": "SharedEvent<int>", "id": "DoorTaken"},
    {"kind": "SharedValue<bool>", "id": "LoadingPannel"},
    {"kind": "SceneFieldAction", "id": "LoaderSpeed", "scene": "Game", "progressSpeed": 2},
    {"kind": "NodeObject", "id": "PlayerNode"},
    {"kind": "MapObject", "id": "RunMap"},
    {"kind": "Material", "id": "Sky"},
    {"kind": "RoomSettings", "id": "Forest", "skyMaterial": "Sky", "skyColorTop": [0, 0.5, 0], "fogDensity": 0.02},
    {"kind": "NodeBlueprint", "id": "FirstLevel", "scenes": ["Level1"], "roomSettings": "Forest"},
    {"kind": "NodeBlueprint", "id": "NextLevel", "scenes": ["Level2"]}
  ],
  "scenes": [{"name": "Game", "objects": [
    {"name": "Game", "components": [
      {"kind": "LevelGenerator", "map": "RunMap", "playerNode": "PlayerNode", "initOnStart": true,
       "loadingPannel": "LoadingPannel"},
      {"kind": "SceneLoader", "action": "LoaderSpeed", "onFinishLoad": [
        {"object": "Game", "component": "LevelGenerator", "call": "FadeOutMachin"},
        {"object": "Game", "component": "LevelGenerator", "call": "SetIsLoading", "arg": false}]},
      {"kind": "IntEventListener", "event": "DoorTaken",
       "response": [{"object": "Game", "component": "LevelGenerator", "call": "FadeInLoad"}]}
    ]},
    {"name": "Hero", "components": [
      {"kind": "PathMovement", "speed": "DashSpeed"},
      {"kind": "SceneObjectEventListener", "event": "RoomEntered",
       "response": [{"object": "Hero", "component": "PathMovement", "call": "SetCurrentNode"}]}
    ]}
  ]}],
  "build": ["Game", "Level1", "Level2"]
})";

struct LevelsContent : ::testing::Test {
  // The texts refer to kinds by name, so the kinds have to be registered before any content is
  // loaded.
  LevelsContent() {
    RegisterFoundationKinds(engine.Types());
    RegisterRunmapKinds(engine.Types());
    RegisterLevelsKinds(engine.Types());
  }
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
};

TEST_F(LevelsContent, EveryKindIsRegisteredWithItsFieldsAndOperations) {
  for (const char* kind : {"SceneLoader", "CinematiqueLoadScene", "TransitionCollection", "PathArea", "PathNode", "Path",
                           "Exit", "EventPoint", "PathVisualSettings", "PathMovement", "RigidbodyTarget",
                           "RigidbodyMovement", "TransformVelocity", "BasicMovement3D", "RoomSettings", "Room",
                           "RoomAnchors", "DoorsGenerator", "LevelGenerator"})
    EXPECT_NE(engine.Types().Find(kind), nullptr) << kind;
  // An operation is looked up by its name together with the kind of its argument, so changing a
  // parameter's type breaks these checks even if the name stays.
  const KindDesc& generator = *engine.Types().Find("LevelGenerator");
  EXPECT_NE(generator.FindOperation("FadeInLoad", ArgKind::Int), nullptr);
  EXPECT_NE(generator.FindOperation("SetIsLoading", ArgKind::Bool), nullptr);
  EXPECT_NE(engine.Types().Find("SceneLoader")->FindOperation("LoadSceneAsync", ArgKind::String), nullptr);
  EXPECT_NE(engine.Types().Find("PathNode")->FindOperation("TriggerExit", ArgKind::Int), nullptr);
  EXPECT_THAT(DumpKind(*engine.Types().Find("RigidbodyTarget")), HasSubstr("UpdateSelectionComponent"));
  // The expected text spans three whole lines in a row, so a renamed field, a changed type or a
  // different order fails here.
  EXPECT_THAT(DumpKind(*engine.Types().Find("PathMovement")),
              HasSubstr("  currentNode: Ref<PathNode>\n  speed: Ref<SharedValue<float>>\n  rotationSpeed: float\n"));
}

TEST_F(LevelsContent, AnAuthoredRunCrossesALevelThroughItsRouteAndDoor) {
  ContentLoader loader(engine);
  // The level text uses assets defined in the game text, so both are passed in one call.
  const auto errors = loader.LoadTexts({{"game.json", kGame},
                                        {"levels.json", R"({"scenes": [)" + LevelScene("Level1", 0) + ", " +
                                                            LevelScene("Level2", 100) + "]}"}});
  // Joining the errors makes a failure print them all at once. The assertion stops the test there,
  // because the code below dereferences the assets it finds without checking them.
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  ASSERT_EQ(all, "");

  // A map of three nodes in a line, the second of another kind.
  auto* first = engine.Assets().Find<NodeBlueprint>("FirstLevel");
  auto* next = engine.Assets().Find<NodeBlueprint>("NextLevel");
  // Start and middle have one way onward each, so variant One is the one to open in both levels.
  auto start = std::make_shared<Node>(Point(0, 0), first);
  auto middle = std::make_shared<Node>(Point(0, 1), next);
  auto boss = std::make_shared<Node>(Point(0, 2), next);
  start->AddOutgoing(middle->point);
  middle->AddIncoming(start->point);
  middle->AddOutgoing(boss->point);
  boss->AddIncoming(middle->point);
  // The map has to be set before the Game scene loads, since its generator is authored with
  // initOnStart and reads the map as soon as it runs.
  engine.Assets().Find<MapObject>("RunMap")->SetMap(std::make_shared<Map>(Map::NodeList{start, middle, boss}, nullptr));
  auto* player = engine.Assets().Find<NodeObject>("PlayerNode");
  auto* pannel = engine.Assets().Find<SharedValue<bool>>("LoadingPannel");

  engine.Scenes().LoadScene("Game");
  engine.Run(4, 0.125f);
  ASSERT_NE(engine.Scenes().GetSceneByName("Level1"), nullptr);
  EXPECT_EQ(player->node, start);
  // The colour is authored with three numbers, [0, 0.5, 0], and the missing alpha reads as 1.
  EXPECT_EQ(engine.Assets().Find<Material>("Sky")->GetColor("Color_Top"), Color(0, 0.5f, 0, 1));
  EXPECT_EQ(engine.Render().fogDensity, 0.02f);
  Scene* game = engine.Scenes().GetSceneByName("Game");
  auto* hero = game->Find("Hero")->GetComponent<PathMovement>();
  auto* generator = game->Find("Game")->GetComponent<LevelGenerator>();
  // The chain behind this: the room raises RoomEntered with its own object, the hero's listener
  // passes that to SetCurrentNode, and the room's only route supplies its first node.
  EXPECT_EQ(hero->currentNode.Get(), engine.Scenes().GetSceneByName("Level1")->Find("Room/Route/N1")->GetComponent<PathNode>());

  // The route, then the only door: the character reaches it and the level generator takes it.
  bool panelShown = false;
  // The limit of 80 steps, 10 s of game time, turns a character that never arrives into a failed
  // check instead of an endless loop. The panel is sampled after each step, so that it counts as
  // shown even if it has gone down again by the end.
  for (int i = 0; i < 80 && player->node == start; ++i) {
    engine.Step(0.125f);
    panelShown = panelShown || pannel->Value();
  }
  EXPECT_TRUE(panelShown);
  EXPECT_EQ(player->node, middle);
  EXPECT_EQ(generator->currentRoomSceneName, "Level2");

  // The loader swaps the levels; its finish fades the panel out and clears the loading flag.
  for (int i = 0; i < 40 && pannel->Value(); ++i) engine.Step(0.125f);
  // The second loop can end only once the panel is down or 40 steps have passed, so by now the old
  // level must be unloaded and the new one present.
  EXPECT_EQ(engine.Scenes().GetSceneByName("Level1"), nullptr);
  Scene* level2 = engine.Scenes().GetSceneByName("Level2");
  ASSERT_NE(level2, nullptr);
  EXPECT_FALSE(pannel->Value());
  EXPECT_FALSE(generator->IsLoading());
  EXPECT_EQ(hero->currentNode->Owner().GetScene(), level2) << "the character stands in the new level";
  // The new level's DoorsGenerator works from the player's node, now middle, whose single way
  // onward is the boss.
  EXPECT_THAT(level2->Find("Doors/One")->ActiveSelf(), true);
  EXPECT_THAT(level2->Find("Doors/Two")->ActiveSelf(), false);
  // The sink is a member, so it was in place before the constructor body registered the kinds. The
  // counts therefore cover registration, content loading and the whole run.
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace yg
