/*
 * Checks how a route gathers its nodes and what it reports about them. GetNodes fills the list
 * from the route's children; StartingNode and EndNode then give its first and last entry, or null
 * when there is none. ResetNodes clears the links of the nodes in that same list.
 */
#include "levels/path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "tests/levels/levels_test_kit.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using test::Names;

TEST(Path, GetNodesCollectsTheNodeChildrenInOrderAndRenamesThem) {
  for (const bool rename : {true, false}) {
    SCOPED_TRACE(rename);
    Engine engine;
    SceneObject& route = engine.CreateObject("Route");
    auto& path = route.AddComponent<Path>();
    path.rename = rename;
    route.CreateChild("c").AddComponent<PathNode>();
    route.CreateChild("decoration");
    route.CreateChild("a").AddComponent<PathNode>();
    SceneObject& hidden = route.CreateChild("b");
    hidden.AddComponent<PathNode>();
    // An inactive child still counts, while "decoration" has no node and takes no number: "a" is
    // the third child but becomes "Node 2".
    hidden.SetActive(false);
    // One level too deep: only direct children are collected, so three names are expected.
    route.Child(0).CreateChild("grandchild").AddComponent<PathNode>();

    path.GetNodes();
    if (rename) EXPECT_THAT(Names(path.nodes), ElementsAre("Node 1", "Node 2", "Node 3"));
    else EXPECT_THAT(Names(path.nodes), ElementsAre("c", "a", "b"));
    EXPECT_EQ(path.StartingNode(), route.Child(0).GetComponent<PathNode>());
    EXPECT_EQ(path.EndNode(), hidden.GetComponent<PathNode>());
  }
}

TEST(Path, AnEmptyRouteHasNoEnds) {
  Engine engine;
  auto& path = engine.CreateObject("Route").AddComponent<Path>();
  path.GetNodes();
  EXPECT_EQ(path.StartingNode(), nullptr);
  EXPECT_EQ(path.EndNode(), nullptr);
  EXPECT_EQ(path.GetColor(), Color::red);
  // The route still has no nodes when it turns green, so the colour follows this flag and not the
  // list.
  path.isUpdated = true;
  EXPECT_EQ(path.GetColor(), Color::green);
}

TEST(Path, ResetNodesClearsTheLinksOfItsNodes) {
  Engine engine;
  auto& path = engine.CreateObject("Route").AddComponent<Path>();
  PathNode& a = test::MakeNode(engine, "A");
  PathNode& b = test::MakeNode(engine, "B");
  a.LinkOutgoingNode(&b);
  path.nodes = {&a, &b};
  path.ResetNodes();
  EXPECT_TRUE(a.outgoingNodes.empty());
  EXPECT_TRUE(b.incomingNodes.empty());
}

}  // namespace
}  // namespace yg
