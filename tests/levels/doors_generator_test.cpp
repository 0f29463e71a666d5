/*
 * Builds a level end with several door variants and checks which one opens and how its nodes join
 * the route. The player's node decides: its number of outgoing points picks the variant with that
 * many doors, and the previous route node is then linked to the nodes found in that variant. With
 * no way onward, all variants stay closed and nothing is linked.
 */
#include "levels/doors_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "tests/levels/levels_test_kit.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using test::Names;

// A level end: `previous` node, then a DoorsGenerator whose child k holds k + 1 door nodes.
struct DoorsGeneratorTest : ::testing::Test {
  void Build(int outgoing, int variants) {
    auto node = std::make_shared<Node>(Point(1, 1), nullptr);
    for (int i = 0; i < outgoing; ++i) node->AddOutgoing(Point(i, 2));
    player.node = node;
    previous = &test::MakeNode(engine, "Previous");
    doorsObject = &engine.CreateObject("Doors");
    // The object stays inactive until its fields and variants are in place, so the component does
    // not start on a half-built level.
    doorsObject->SetActive(false);
    doors = &doorsObject->AddComponent<DoorsGenerator>();
    doors->playerNode = &player;
    doors->previousNode = previous;
    for (int k = 0; k < variants; ++k) {
      SceneObject& variant = doorsObject->CreateChild("Variant" + std::to_string(k + 1));
      for (int d = 0; d <= k; ++d) {
        SceneObject& door = variant.CreateChild("Door" + std::to_string(d));
        door.AddComponent<PathNode>();
        // A nested node shows that linking searches below the door itself and not just the
        // variant's direct children.
        door.CreateChild("Inner").AddComponent<PathNode>();
      }
    }
    doorsObject->SetActive(true);
    engine.Step(0.25f);
  }
  std::vector<bool> Active() const {
    std::vector<bool> out;
    for (size_t i = 0; i < doorsObject->ChildCount(); ++i) out.push_back(doorsObject->Child(i).ActiveSelf());
    return out;
  }
  Engine engine;
  NodeObject& player = engine.Assets().Create<NodeObject>("Player");
  PathNode* previous = nullptr;
  SceneObject* doorsObject = nullptr;
  DoorsGenerator* doors = nullptr;
};

TEST_F(DoorsGeneratorTest, OpensTheVariantMatchingTheWaysOnwardAndLinksItsNodes) {
  Build(3, 4);
  EXPECT_THAT(Active(), ElementsAre(false, false, true, false));
  EXPECT_EQ(doors->door.Get(), &doorsObject->Child(2));
  // Three ways onward select index 2, and its nodes are listed parent before child.
  EXPECT_THAT(Names(previous->outgoingNodes), ElementsAre("Door0", "Inner", "Door1", "Inner", "Door2", "Inner"));
  for (const auto& node : previous->outgoingNodes) EXPECT_THAT(Names(node->incomingNodes), ElementsAre("Previous"));
}

TEST_F(DoorsGeneratorTest, TheBossLevelOpensNoDoor) {
  Build(0, 3);
  EXPECT_THAT(Active(), ElementsAre(false, false, false));
  EXPECT_EQ(doors->door.Get(), nullptr);
  EXPECT_TRUE(previous->outgoingNodes.empty());
}

TEST_F(DoorsGeneratorTest, InactiveDoorNodesAreNotLinked) {
  Build(0, 2);
  // Door0 is switched off before the variant opens, so its Inner node drops out with it.
  doorsObject->Child(1).Child(0).SetActive(false);
  doors->EnableDoors(2);
  EXPECT_THAT(Names(previous->outgoingNodes), ElementsAre("Door1", "Inner"));
}

}  // namespace
}  // namespace yg
