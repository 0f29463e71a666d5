/*
 * Follows a character as it dashes from node to node, checking the exact frames, positions, facing
 * and events. Standing on a node listens to it; when the node completes or is told to exit, a
 * routine waits, turns, waits, glides, turns again and then stands on the target, which may start
 * the next dash. Listeners write their name and frame number into one shared list, so the order of
 * events can be compared as a whole. Time moves only when a test steps the engine. A character can
 * also be set on a room, which picks one of its routes.
 */
#include "levels/path_movement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/path.h"
#include "levels/room.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "tests/levels/levels_test_kit.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::HandArea;
using test::MakeNode;

struct PathMovementTest : ::testing::Test {
  PathMovementTest() {
    movement.speed = &speed;
    // The returned listener keeps only the pointer to its label, which is fine for string literals
    // as they outlive the fixture. A suffix of @0 means the event came before the first step.
    auto note = [this](const char* what) {
      return [this, what] { events.push_back(std::string(what) + "@" + std::to_string(engine.GetTime().frameCount)); };
    };
    movement.OnMovementStart.AddListener(note("start"));
    movement.OnShortDashStart.AddListener(note("short"));
    movement.OnLongDashStart.AddListener(note("long"));
    movement.OnDashEnd.AddListener(note("dashEnd"));
    movement.OnMovementEnd.AddListener(note("end"));
  }
  PathNode& Node(const std::string& name, Vector3 position, bool autoComplete = true, PathArea* area = nullptr) {
    PathNode& node = MakeNode(engine, name, autoComplete, area, position);
    // The name is captured by value, because the listener outlives the caller's string.
    node.OnEnter.AddListener([this, name] { events.push_back("enter " + name + "@" + std::to_string(engine.GetTime().frameCount)); });
    return node;
  }
  Vector3 Position() const { return movement.GetTransform().Position(); }

  Engine engine;
  SharedValue<float>& speed = engine.Assets().Create<SharedValue<float>>("DashSpeed", 40.0f);
  PathMovement& movement = engine.CreateObject("Hero").AddComponent<PathMovement>();
  std::vector<std::string> events;
};

TEST_F(PathMovementTest, ADashWaitsTurnsWaitsGlidesTurnsThenStandsOnTheTarget) {
  PathNode& a = Node("A", {0, 0, 0});
  PathNode& b = Node("B", {0, 0, 10});
  a.LinkOutgoingNode(&b);
  movement.SetCurrentNode(&a);
  EXPECT_THAT(events, ElementsAre("enter A@0")) << "A completes by itself and the dash routine is waiting";
  EXPECT_EQ(movement.currentNode.Get(), &a);
  EXPECT_EQ(a.GetPathMovement(), &movement);

  // Frames of 1/16 s. Each step of a turn or of the glide resumes at the end of a frame; the
  // first one also runs in the frame its wait ends. A turn takes four steps at rotationSpeed 5
  // (frames 1 to 4), the glide four at 40 units per second over 10 (frames 8 to 11).
  std::vector<bool> moving;
  // IsMoving covers the glide and the final turn but not the waits or the first turn: it becomes
  // true in frame 8 and false again in frame 15. OnMovementStart comes much earlier, in frame 1.
  for (int i = 0; i < 16; ++i) {
    engine.Step(0.0625f);
    moving.push_back(movement.IsMoving());
  }
  // The glide ends in frame 11, but the target is entered only after the final turn, in frame 15,
  // just before OnMovementEnd.
  EXPECT_THAT(events, ElementsAre("enter A@0", "start@1", "short@8", "dashEnd@11", "enter B@15", "end@15"));
  const std::vector<bool> expected = {false, false, false, false, false, false, false, true,
                                      true,  true,  true,  true,  true,  true,  false, false};
  EXPECT_EQ(moving, expected);
  EXPECT_EQ(Position(), (Vector3{0, 0, 10}));
  EXPECT_EQ(movement.currentNode.Get(), &b);
}

TEST_F(PathMovementTest, DashesLongerThanTheThresholdAreLong) {
  // The limit itself belongs to the short side: 30 is short and 30.01 is long. A new engine for
  // each length keeps nodes and listeners from carrying over.
  for (const float length : {29.0f, 30.0f, 30.01f, 45.0f}) {
    SCOPED_TRACE(length);
    Engine fresh;
    auto& m = fresh.CreateObject("Hero").AddComponent<PathMovement>();
    m.speed = &fresh.Assets().Create<SharedValue<float>>("Speed", 100.0f);
    std::string kind;
    m.OnShortDashStart.AddListener([&] { kind = "short"; });
    m.OnLongDashStart.AddListener([&] { kind = "long"; });
    PathNode& a = MakeNode(fresh, "A");
    PathNode& b = MakeNode(fresh, "B", true, nullptr, {length, 0, 0});
    a.LinkOutgoingNode(&b);
    m.SetCurrentNode(&a);
    fresh.Run(8, 0.125f);
    EXPECT_EQ(kind, length > 30.0f ? "long" : "short");
  }
}

TEST_F(PathMovementTest, TheGlideTakesItsTimeWhateverTheCurveAndEndsOnTheTarget) {
  struct Case {
    const char* what;
    EasingCurve curve;
  };
  // The third curve reaches 1.5 at half time. Over a dash of 10 units an unclamped blend would put
  // the character at x = 15, so it is the case that tests the clamp.
  const Case cases[] = {
      {"linear", EasingCurve::Linear(0, 0, 1, 1)},
      {"ease in and out", EasingCurve::EaseInOut(0, 0, 1, 1)},
      {"overshooting", EasingCurve({{0, 0, 3, 3}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine fresh;
    auto& m = fresh.CreateObject("Hero").AddComponent<PathMovement>();
    m.speed = &fresh.Assets().Create<SharedValue<float>>("Speed", 20.0f);
    m.movementCurve = c.curve;
    int glideFrames = -1;
    // The count starts in the frame that ends the wait, and the loop below counts from the next
    // one. Three remaining glide steps and two turn steps make 5.
    m.OnShortDashStart.AddListener([&] { glideFrames = 0; });
    PathNode& a = MakeNode(fresh, "A");
    PathNode& b = MakeNode(fresh, "B", true, nullptr, {10, 0, 0});
    a.LinkOutgoingNode(&b);
    m.SetCurrentNode(&a);
    float furthest = 0;
    while (!m.IsMoving()) fresh.Step(0.125f);
    while (m.IsMoving()) {
      fresh.Step(0.125f);
      ++glideFrames;
      furthest = std::max(furthest, m.GetTransform().Position().x);
    }
    // 10 units at 20 per second: four glide steps of 1/8 s (the first in the frame the wait
    // ends), then the two steps of the final turn.
    EXPECT_EQ(glideFrames, 5);
    EXPECT_LE(furthest, 10.0f) << "the blend is clamped at the end position";
    EXPECT_EQ(m.GetTransform().Position(), (Vector3{10, 0, 0}));
  }
}

TEST_F(PathMovementTest, ATimeScaleOfZeroHoldsTheGlide) {
  // At 10 units per second the glide lasts 1 s, or eight steps. With the fixture's speed of 40 it
  // would already be over when the time scale is set to zero below.
  speed.SetValue(10.0f);
  PathNode& a = Node("A", {0, 0, 0});
  PathNode& b = Node("B", {0, 0, 10});
  a.LinkOutgoingNode(&b);
  movement.SetCurrentNode(&a);
  while (!movement.IsMoving()) engine.Step(0.125f);
  engine.Step(0.125f);
  const Vector3 held = Position();
  engine.GetTime().timeScale = 0.0f;
  engine.Run(10, 0.125f);
  EXPECT_EQ(Position(), held);
  engine.GetTime().timeScale = 1.0f;
  engine.Run(20, 0.125f);
  EXPECT_EQ(Position(), (Vector3{0, 0, 10}));
}

TEST_F(PathMovementTest, ArrivingOnABackwardNodeKeepsTheFacingOfTheDash) {
  for (const StraightNode straight : {StraightNode::None, StraightNode::Forward, StraightNode::Backward}) {
    SCOPED_TRACE(static_cast<int>(straight));
    Engine fresh;
    auto& m = fresh.CreateObject("Hero").AddComponent<PathMovement>();
    m.speed = &fresh.Assets().Create<SharedValue<float>>("Speed", 40.0f);
    PathNode& a = MakeNode(fresh, "A");
    PathNode& b = MakeNode(fresh, "B", true, nullptr, {10, 0, 0});
    b.straightNode = straight;
    // The dash runs along +x and the node faces -z, so the two possible final facings cannot be
    // confused. None and Forward take the node's facing, while Backward keeps +x.
    b.GetTransform().SetEulerAngles({0, 180, 0});  // faces back along -z
    a.LinkOutgoingNode(&b);
    m.SetCurrentNode(&a);
    fresh.Run(30, 0.0625f);
    ASSERT_EQ(m.currentNode.Get(), &b);
    const Vector3 facing = m.GetTransform().Forward();
    const Vector3 expected = straight == StraightNode::Backward ? Vector3{1, 0, 0} : Vector3{0, 0, -1};
    EXPECT_TRUE(Vector3::Approximately(facing, expected, 1e-4f)) << facing.x << " " << facing.y << " " << facing.z;
  }
}

TEST_F(PathMovementTest, LeavingANodeStopsListeningToItAndExitsItsArea) {
  auto& area = engine.CreateObject("Battle").AddComponent<HandArea>();
  // The nodes do not complete by themselves, so the character moves only when the area or the test
  // says so.
  PathNode& a = Node("A", {0, 0, 0}, false, &area);
  PathNode& b = Node("B", {0, 0, 10}, false);
  PathNode& c = Node("C", {0, 0, 20}, false);
  a.LinkOutgoingNode(&b);
  b.LinkOutgoingNode(&c);
  movement.SetCurrentNode(&a);
  EXPECT_EQ(area.entries, 1);
  EXPECT_TRUE(area.Active()) << "entered before OnEnter";
  engine.Run(4, 0.125f);
  EXPECT_THAT(events, ElementsAre("enter A@0")) << "a node without autoComplete holds the character";

  // Completing the area picks outgoing node 0, which is B. The area is left within this call,
  // before the dash has begun.
  area.Complete(0);
  EXPECT_EQ(area.exits, 1);
  EXPECT_FALSE(area.Active());
  engine.Run(20, 0.125f);
  ASSERT_EQ(movement.currentNode.Get(), &b);
  events.clear();

  // If the character still listened to A, this would start another dash to B. The frames that
  // follow give such a dash time to show up in the events.
  a.TriggerExit(0);  // the node left behind no longer moves the character
  movement.MoveTowards(nullptr);
  engine.Run(20, 0.125f);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Position(), (Vector3{0, 0, 10}));
}

TEST_F(PathMovementTest, AMoveRequestDuringTheGlideIsIgnored) {
  PathNode& a = Node("A", {0, 0, 0});
  PathNode& b = Node("B", {0, 0, 10}, false);
  PathNode& c = Node("C", {5, 0, 0}, false);
  a.LinkOutgoingNode(&b);
  movement.SetCurrentNode(&a);
  while (!movement.IsMoving()) engine.Step(0.0625f);
  // The request is dropped, not queued: after 30 more frames the character still stands on B. The
  // six events are enter A, start, short, dashEnd, enter B and end.
  movement.MoveTowards(&c);
  engine.Run(30, 0.0625f);
  EXPECT_EQ(movement.currentNode.Get(), &b);
  EXPECT_EQ(std::count(events.begin(), events.end(), "start@1"), 1);
  EXPECT_EQ(events.size(), 6u) << "one dash only";
}

TEST_F(PathMovementTest, ADashToTheSamePlaceGlidesOneStep) {
  PathNode& a = Node("A", {0, 0, 0});
  PathNode& b = Node("B", {0, 0, 0}, false);
  a.LinkOutgoingNode(&b);
  movement.SetCurrentNode(&a);
  // A distance of zero gives a glide of no duration, which must still finish and enter the target.
  // The frame that starts the glide is not counted here.
  int glideSteps = 0;
  while (!movement.IsMoving()) engine.Step(0.0625f);
  while (movement.IsMoving()) {
    engine.Step(0.0625f);
    ++glideSteps;
  }
  EXPECT_EQ(movement.currentNode.Get(), &b);
  EXPECT_EQ(glideSteps, 4) << "the glide ends at once, then the four steps of the final turn";
}

TEST_F(PathMovementTest, ACopyOfAStandingCharacterStartsFreshAndLeavesTheOriginalListening) {
  PathNode& a = Node("A", {0, 0, 0}, false);
  PathNode& b = Node("B", {0, 0, 10}, false);
  a.LinkOutgoingNode(&b);
  movement.SetCurrentNode(&a);
  SceneObject& copy = engine.Instantiate(movement.Owner());
  EXPECT_FALSE(copy.GetComponent<PathMovement>()->IsMoving());
  // Destroying the copy must not remove the original's listener from A, which the exit call below
  // then relies on.
  engine.DestroyImmediate(copy);
  a.TriggerExit(0);
  engine.Run(30, 0.0625f);
  EXPECT_EQ(movement.currentNode.Get(), &b);
}

TEST_F(PathMovementTest, StandsOnItsAuthoredNodeWhenItFirstRunsIfAsked) {
  PathNode& a = Node("A", {3, 0, 0}, false);
  // This character has the same node but is not asked to stand on it, so it must stay at the
  // origin.
  auto& other = engine.CreateObject("Other").AddComponent<PathMovement>();
  other.currentNode = &a;
  movement.currentNode = &a;
  movement.assignNodeInAwake = true;
  engine.Step(0.125f);
  EXPECT_THAT(events, ElementsAre("enter A@1"));
  EXPECT_EQ(Position(), (Vector3{3, 0, 0}));
  EXPECT_EQ(other.GetTransform().Position(), Vector3::zero);

  // Moving the node does not carry the character along. SetOnNode puts it on the node's present
  // position without entering the node again.
  a.GetTransform().SetPosition({4, 0, 0});
  movement.SetOnNode();
  EXPECT_EQ(Position(), (Vector3{4, 0, 0}));
  EXPECT_THAT(events, ElementsAre("enter A@1")) << "SetOnNode raises nothing";
}

TEST_F(PathMovementTest, SettingTheCharacterOnARoomPicksOneRouteAndHidesTheOthers) {
  SceneObject& roomObject = engine.CreateObject("Room");
  auto& room = roomObject.AddComponent<Room>();
  room.raiseEventOnStart = false;
  for (int i = 0; i < 3; ++i) {
    SceneObject& route = roomObject.CreateChild("Route" + std::to_string(i));
    auto& path = route.AddComponent<Path>();
    auto& node = route.CreateChild("Start").AddComponent<PathNode>();
    node.autoComplete = false;
    path.nodes = {&node};
    room.paths.emplace_back(&path);
  }
  std::vector<int> chosen;
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    GlobalRandom().Seed(seed);
    // A draw hides the routes it did not pick, so they are all shown again before the next one.
    // Otherwise the count of active routes would say nothing about the latest draw.
    for (const auto& path : room.paths) path->Owner().SetActive(true);
    movement.SetCurrentNode(&roomObject);
    int active = 0;
    for (size_t i = 0; i < room.paths.size(); ++i)
      if (room.paths[i]->Owner().ActiveSelf()) {
        ++active;
        chosen.push_back(static_cast<int>(i));
        EXPECT_EQ(movement.currentNode.Get(), room.paths[i]->StartingNode());
      }
    EXPECT_EQ(active, 1);
  }
  // Fixed seeds make the draws repeatable. Six of them need to give at least two different routes,
  // which a choice that ignores the random numbers would not.
  EXPECT_GT(std::set<int>(chosen.begin(), chosen.end()).size(), 1u) << "the route is drawn at random";

  // Nothing happens without a room or with an empty route.
  PathNode* before = movement.currentNode.Get();
  movement.SetCurrentNode(&engine.CreateObject("NotARoom"));
  // A single route is left and then emptied, so the draw cannot land on one that still has a
  // starting node.
  room.paths = {room.paths[0]};
  room.paths[0]->nodes.clear();
  movement.SetCurrentNode(&roomObject);
  // The cast selects the overload that takes a node, since a bare nullptr would also fit the one
  // that takes an object.
  movement.SetCurrentNode(static_cast<PathNode*>(nullptr));
  EXPECT_EQ(movement.currentNode.Get(), before);
}

}  // namespace
}  // namespace yg
