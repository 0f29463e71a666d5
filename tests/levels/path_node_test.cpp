/*
 * Checks how path nodes are linked and how entering a node leads to leaving it. Links are edited
 * through one node and then read on both sides. For the run-time part OnEnter is invoked by hand,
 * and the exit comes either at once from an auto-completing node or later from the area the node
 * was given, whose index picks the outgoing node. No frame is stepped, so the results follow
 * directly from the calls.
 */
#include "levels/path_node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "tests/levels/levels_test_kit.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::HandArea;
using test::MakeNode;
using test::Names;

// Members are destroyed in reverse order, so the sink, built from the engine's log and the
// capture, goes before both of them.
struct PathNodeTest : ::testing::Test {
  // Records each OnExit of `node` as "node->target".
  void Listen(PathNode& node) {
    node.OnExit.AddListener(
        [this, &node](PathNode* const& next) { exits.push_back(node.Owner().Name() + "->" + next->Owner().Name()); });
  }
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  std::vector<std::string> exits;
};

TEST_F(PathNodeTest, LinksAreStoredOnBothSidesOnce) {
  PathNode& a = MakeNode(engine, "A");
  PathNode& b = MakeNode(engine, "B");
  PathNode& c = MakeNode(engine, "C");
  // Three calls describe the one link from A to B, twice from A's side and once from B's, and it
  // is still stored once; a null node adds nothing.
  a.LinkOutgoingNode(&b);
  a.LinkOutgoingNode(&b);
  b.LinkIncomingNode(&a);
  c.LinkIncomingNode(&b);
  a.AddOutgoingNode(nullptr);
  EXPECT_THAT(Names(a.outgoingNodes), ElementsAre("B"));
  EXPECT_THAT(Names(b.incomingNodes), ElementsAre("A"));
  EXPECT_THAT(Names(b.outgoingNodes), ElementsAre("C"));
  EXPECT_THAT(Names(c.incomingNodes), ElementsAre("B"));

  b.ResetNode();
  EXPECT_THAT(b.incomingNodes, IsEmpty());
  EXPECT_THAT(b.outgoingNodes, IsEmpty());
  EXPECT_THAT(Names(a.outgoingNodes), ElementsAre("B")) << "the neighbours keep their side";
}

TEST_F(PathNodeTest, RemoveNodeJoinsItsNeighboursAroundIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;
    std::string removed;
    // Per node: "outgoing|incoming" after the removal.
    std::map<std::string, std::string> expected;
  };
  // In the fork B has two nodes before it and two after, so A and D each receive both C and E,
  // four new links in all. At either end of a chain there is nothing to join, and the removed node
  // just drops out of its neighbour's list.
  const Case cases[] = {
      {"middle of a chain", {{"A", "B"}, {"B", "C"}}, "B", {{"A", "C|"}, {"C", "|A"}}},
      {"end of a chain", {{"A", "B"}, {"B", "C"}}, "C", {{"A", "B|"}, {"B", "|A"}}},
      {"start of a chain", {{"A", "B"}, {"B", "C"}}, "A", {{"B", "C|"}, {"C", "|B"}}},
      {"fork", {{"A", "B"}, {"D", "B"}, {"B", "C"}, {"B", "E"}}, "B",
       {{"A", "C,E|"}, {"D", "C,E|"}, {"C", "|A,D"}, {"E", "|A,D"}}},
  };
  auto join = [](const std::vector<Ref<PathNode>>& list) {
    std::string s;
    for (const auto& name : Names(list)) s += (s.empty() ? "" : ",") + name;
    return s;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine fresh;
    std::map<std::string, PathNode*> nodes;
    for (const auto& [from, to] : c.links)
      for (const auto& name : {from, to})
        if (!nodes.count(name)) nodes[name] = &MakeNode(fresh, name);
    for (const auto& [from, to] : c.links) nodes[from]->LinkOutgoingNode(nodes[to]);
    const std::string ownBefore = join(nodes[c.removed]->outgoingNodes) + "|" + join(nodes[c.removed]->incomingNodes);

    nodes[c.removed]->RemoveNode();
    for (const auto& [name, lists] : c.expected)
      EXPECT_EQ(join(nodes[name]->outgoingNodes) + "|" + join(nodes[name]->incomingNodes), lists) << name;
    EXPECT_EQ(join(nodes[c.removed]->outgoingNodes) + "|" + join(nodes[c.removed]->incomingNodes), ownBefore)
        << "the removed node keeps its own lists";
  }
}

TEST_F(PathNodeTest, AnAutoCompleteNodeExitsTowardsItsFirstOutgoingNodeDuringOnEnter) {
  PathNode& a = MakeNode(engine, "A");
  PathNode& b = MakeNode(engine, "B");
  PathNode& c = MakeNode(engine, "C");
  a.LinkOutgoingNode(&b);
  a.LinkOutgoingNode(&c);
  Listen(a);
  // Added after the node's own listener, so "entered" comes second: A has already left for B, its
  // outgoing node 0, when this runs.
  a.OnEnter.AddListener([this] { exits.push_back("entered"); });
  a.OnEnter.Invoke();
  EXPECT_THAT(exits, ElementsAre("A->B", "entered")) << "the node's own listener was added when it was created";

  exits.clear();
  Listen(c);
  c.OnEnter.Invoke();
  EXPECT_THAT(exits, IsEmpty()) << "the end of a route raises nothing";
}

TEST_F(PathNodeTest, ANodeWithAnAreaExitsWhenTheAreaCompletesWithItsIndex) {
  auto& area = engine.CreateObject("Battle").AddComponent<HandArea>();
  PathNode& a = MakeNode(engine, "A", false, &area);
  PathNode& b = MakeNode(engine, "B");
  PathNode& c = MakeNode(engine, "C");
  a.LinkOutgoingNode(&b);
  a.LinkOutgoingNode(&c);
  Listen(a);
  a.OnEnter.Invoke();
  EXPECT_THAT(exits, IsEmpty()) << "without autoComplete only the area completes the node";

  a.LinkAreaEvent();  // already linked when created: not linked twice
  EXPECT_EQ(area.CompletedSubscriberCount(), 1u);
  // Index 1 picks C, the second outgoing node. With two of them only 0 and 1 are valid, so the 2
  // further down is logged and raises no exit.
  area.Complete(1);
  EXPECT_THAT(exits, ElementsAre("A->C"));

  area.Complete(2);
  EXPECT_THAT(exits, ElementsAre("A->C"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "TriggerExit(2) is out of range: the node has 2 outgoing nodes"));

  // The reference a must not be used after this. Index 0 was a valid way to B, so the silence
  // below shows that the subscription is gone, not that the range check caught it.
  engine.DestroyImmediate(a.Owner());
  area.Complete(0);  // the destroyed node no longer listens
  EXPECT_THAT(exits, ElementsAre("A->C"));
}

TEST_F(PathNodeTest, TheEditorColourTellsWhetherTheNodeCanComplete) {
  auto& area = engine.CreateObject("Jar").AddComponent<HandArea>();
  EXPECT_EQ(MakeNode(engine, "auto").GetColor(), Color::green);
  EXPECT_EQ(MakeNode(engine, "area", false, &area).GetColor(), Color::green);
  EXPECT_EQ(MakeNode(engine, "stuck", false).GetColor(), Color::red);
}

}  // namespace
}  // namespace yg
