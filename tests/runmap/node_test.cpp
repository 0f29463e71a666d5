/*
 * Checks points as values and the two connection lists of a map node: a node gains a point at most
 * once through AddOutgoing, drops each equal point on removal, and sorts by column alone. The
 * lists are public fields, so the tests also write them directly to set up a duplicate or a chosen
 * order.
 */
#include "runmap/node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "runmap/point.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

TEST(Point, ComparesByValueAndGivesItsVector) {
  EXPECT_EQ(Point(2, 3), Point(2, 3));
  EXPECT_NE(Point(2, 3), Point(3, 2));
  EXPECT_EQ(Point(2, 3).Vector(), Vector2(2.0f, 3.0f));
}

TEST(Node, StartsWithoutConnectionsAtItsPointsPosition) {
  const Node node(Point(3, 5), nullptr);
  EXPECT_TRUE(node.HasNoConnections());
  EXPECT_EQ(node.position, Vector2(3.0f, 5.0f));
  EXPECT_EQ(node.NumberOfIncomings(), 0);
  EXPECT_EQ(node.blueprint.Get(), nullptr);
}

TEST(Node, AddsEachPointOnceAndRemovesEveryEqualPoint) {
  Node node(Point(1, 1), nullptr);
  node.AddOutgoing(Point(0, 2));
  node.AddOutgoing(Point(1, 2));
  node.AddOutgoing(Point(0, 2));  // an equal point, another value
  node.AddIncoming(Point(1, 0));
  EXPECT_THAT(node.outgoingPoints, ElementsAre(Point(0, 2), Point(1, 2)));
  EXPECT_EQ(node.NumberOfOutgoings(), 2);

  node.RemoveIncoming(Point(2, 0));  // not present
  EXPECT_THAT(node.incomingPoints, ElementsAre(Point(1, 0)));
  node.incomingPoints.push_back(Point(1, 0));  // a duplicate written directly
  // The list holds (1, 0) twice here, so a removal that stopped at the first match would leave one
  // entry.
  node.RemoveIncoming(Point(1, 0));
  EXPECT_TRUE(node.incomingPoints.empty());
  // The incoming list is empty but two outgoing points remain; one filled list is enough to count
  // as connected.
  EXPECT_FALSE(node.HasNoConnections());
  node.RemoveOutgoing(Point(0, 2));
  node.RemoveOutgoing(Point(1, 2));
  EXPECT_TRUE(node.HasNoConnections());
}

TEST(Node, SortsBothListsByColumnKeepingTheOrderOfEqualColumns) {
  Node node(Point(1, 1), nullptr);
  node.outgoingPoints = {Point(2, 2), Point(0, 2), Point(1, 2)};
  // (1, 7) and (1, 0) share column 1 with the higher row first, so a sort that also compared rows
  // would swap them.
  node.incomingPoints = {Point(4, 0), Point(1, 7), Point(1, 0), Point(0, 0)};
  node.SortConnections();
  EXPECT_THAT(node.outgoingPoints, ElementsAre(Point(0, 2), Point(1, 2), Point(2, 2)));
  EXPECT_THAT(node.incomingPoints, ElementsAre(Point(0, 0), Point(1, 7), Point(1, 0), Point(4, 0)));
}

}  // namespace
}  // namespace yg
