/*
 * Checks the three things a room does for its level: it announces its own object through
 * onRoomGenerated, collects the routes below it, and applies its settings asset. The announcement
 * comes from running frames, while the other two happen inside the call.
 */
#include "levels/room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

TEST(Room, AnnouncesItselfWhenItFirstRunsUnlessToldNotTo) {
  for (const bool raise : {true, false}) {
    SCOPED_TRACE(raise);
    Engine engine;
    SceneObject& object = engine.CreateObject("Hall");
    auto& room = object.AddComponent<Room>();
    room.raiseEventOnStart = raise;
    std::vector<SceneObject*> heard;
    // Subscribing after AddComponent is still in time, because the event waits for the first
    // frame. Three frames are run to show that it is raised only once.
    room.onRoomGenerated.AddListener([&](SceneObject* const& o) { heard.push_back(o); });
    engine.Run(3, 0.25f);
    if (raise) EXPECT_THAT(heard, ElementsAre(&object));
    else EXPECT_TRUE(heard.empty());
  }
}

TEST(Room, SetAutoPathCollectsTheActiveRoutesInHierarchyOrder) {
  Engine engine;
  SceneObject& object = engine.CreateObject("Hall");
  auto& room = object.AddComponent<Room>();
  SceneObject& wing = object.CreateChild("Wing");
  // Inner gets its route before Wing does and still comes second in the result: a parent goes
  // before its children, whatever the order of creation. The inactive "Closed" is left out.
  auto& inner = wing.CreateChild("Inner").AddComponent<Path>();
  auto& first = wing.AddComponent<Path>();
  object.CreateChild("Closed").AddComponent<Path>().Owner().SetActive(false);
  auto& last = object.CreateChild("Last").AddComponent<Path>();
  room.SetAutoPath();
  ASSERT_EQ(room.paths.size(), 3u);
  EXPECT_EQ(room.paths[0].Get(), &first);
  EXPECT_EQ(room.paths[1].Get(), &inner);
  EXPECT_EQ(room.paths[2].Get(), &last);
}

TEST(Room, ApplySettingsAppliesTheRoomsSettings) {
  Engine engine;
  auto& room = engine.CreateObject("Hall").AddComponent<Room>();
  room.ApplySettings();  // none: nothing
  auto& settings = engine.Assets().Create<RoomSettings>("Hall");
  settings.fogDensity = 0.75f;
  room.settings = &settings;
  EXPECT_EQ(room.Settings(), &settings);
  room.ApplySettings();
  EXPECT_EQ(engine.Render().fogDensity, 0.75f);
}

}  // namespace
}  // namespace yg
