/*
 * Checks that rooms are joined by moving a whole room until one of its anchors lies on an anchor
 * of another room. SetToNext and SetToPrevious take the target as an argument, and SetToNext
 * without one uses linkedRoom. The anchors are children of the room, so they move and turn with
 * it. A missing target is passed over silently, while a target without the needed anchor is logged
 * and leaves the room as it was.
 */
#include "levels/room_anchors.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

// A room at `position` turned by `yaw`, with a start anchor behind it and an end anchor ahead.
RoomAnchors& MakeRoom(Engine& engine, const std::string& name, Vector3 position, float yaw) {
  SceneObject& root = engine.CreateObject(name);
  root.GetTransform().SetPosition(position);
  root.GetTransform().SetEulerAngles({0, yaw, 0});
  auto& anchors = root.AddComponent<RoomAnchors>();
  SceneObject& start = root.CreateChild("Start");
  start.GetTransform().SetLocalPosition({0, 0, -5});
  // This anchor is off the centre line and turned a quarter, so a join that ignored the anchor's
  // sideways offset or its rotation would miss.
  SceneObject& end = root.CreateChild("End");
  end.GetTransform().SetLocalPosition({2, 0, 5});
  end.GetTransform().SetLocalEulerAngles({0, 90, 0});
  anchors.startAnchor = &start;
  anchors.endAnchor = &end;
  return anchors;
}

TEST(RoomAnchors, SetToNextPutsTheStartAnchorOnTheTargetsEndAnchor) {
  Engine engine;
  RoomAnchors& first = MakeRoom(engine, "First", {10, 0, 0}, 30);
  RoomAnchors& second = MakeRoom(engine, "Second", {-50, 3, 7}, 200);
  second.linkedRoom = &first;
  // First's end anchor faces 30 + 90 = 120 degrees. Second's start anchor has no turn of its own,
  // so the room itself goes from 200 to 120.
  second.SetToNext();
  EXPECT_TRUE(Vector3::Approximately(second.StartAnchorPosition(), first.EndAnchorPosition(), 1e-4f));
  EXPECT_LT(Quaternion::Angle(second.StartAnchorRotation(), first.EndAnchorRotation()), 0.01f);
  EXPECT_TRUE(Vector3::Approximately(second.StartPositionOffset(),
                                     second.GetTransform().Position() - second.StartAnchorPosition(), 1e-5f));
}

TEST(RoomAnchors, SetToPreviousPutsTheEndAnchorOnTheTargetsStartAnchor) {
  Engine engine;
  RoomAnchors& second = MakeRoom(engine, "Second", {0, 0, 40}, 0);
  RoomAnchors& first = MakeRoom(engine, "First", {5, 0, 5}, 90);
  // Second stands at z = 40 with its start anchor 5 behind, so First's end anchor has to land on
  // (0, 0, 35).
  first.SetToPrevious(&second);
  EXPECT_TRUE(Vector3::Approximately(first.EndAnchorPosition(), second.StartAnchorPosition(), 1e-4f));
}

TEST(RoomAnchors, ATargetWithoutTheNeededAnchorIsReportedAndTheRoomStays) {
  struct Case {
    bool next;
    const char* message;
  };
  for (const Case& c : {Case{true, "You forgot to assign an EndAnchor to the linked room"},
                        Case{false, "You forgot to assign an StartAnchor to the linked room"}}) {
    SCOPED_TRACE(c.message);
    Engine engine;
    CaptureSink capture;
    ScopedSink sink{engine.Log(), capture};
    RoomAnchors& room = MakeRoom(engine, "Room", {1, 2, 3}, 45);
    RoomAnchors& target = MakeRoom(engine, "Target", {9, 9, 9}, 0);
    // Both anchors are cleared, so the message alone tells which one each direction asked for.
    target.endAnchor = nullptr;
    target.startAnchor = nullptr;
    const Quaternion rotation = room.GetTransform().Rotation();
    if (c.next) room.SetToNext(&target);
    else room.SetToPrevious(&target);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message));
    EXPECT_EQ(room.GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(room.GetTransform().Rotation(), rotation);

    // Cleared so that the last check sees only what the two calls without a target log.
    capture.Clear();
    room.SetToNext(nullptr);  // no target: nothing at all
    room.SetToPrevious();
    EXPECT_TRUE(capture.entries.empty());
  }
}

}  // namespace
}  // namespace yg
