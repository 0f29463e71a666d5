/*
 * Checks that listener components pass a shared event on to their response only while enabled, and
 * what they do with raises made earlier.
 */
#include "platform/reactive/shared_event_listener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

TEST(SceneObjectEventListener, PassesLiveObjectsOnWhileEnabled) {
  Engine engine;
  auto& event = engine.Assets().Create<SceneObjectEvent>("RoomEntered");
  SceneObject& room = engine.CreateObject("Room");
  event.Raise(Ref<SceneObject>(&room));  // before anyone listens
  SceneObject& host = engine.CreateObject("Hero");
  // The object is inactive while the listener is set up, so the listener first enables with its
  // event and response already in place.
  host.SetActive(false);
  auto& listener = host.AddComponent<SceneObjectEventListener>();
  listener.event = &event;
  std::vector<std::string> heard;
  listener.response.AddListener([&](SceneObject* const& o) { heard.push_back(o->Name()); });
  host.SetActive(true);
  EXPECT_TRUE(heard.empty()) << "no replay unless asked";

  SceneObject& gone = engine.CreateObject("Gone");
  Ref<SceneObject> goneRef(&gone);
  engine.DestroyImmediate(gone);
  // The reference outlives its object; the listener resolves it, finds nothing alive and does not
  // call the response.
  event.Raise(goneRef);
  event.Raise(Ref<SceneObject>(&room));
  listener.SetEnabled(false);
  // Not heard while disabled, but the event buffers it, and this is the raise replayed once replay
  // is on.
  event.Raise(Ref<SceneObject>(&room));
  EXPECT_THAT(heard, ElementsAre("Room"));

  listener.replay = true;
  listener.SetEnabled(true);
  EXPECT_THAT(heard, ElementsAre("Room", "Room")) << "the buffered raise is replayed";
}

TEST(IntEventListener, PassesEachIntOnWhileEnabled) {
  Engine engine;
  auto& event = engine.Assets().Create<SharedEvent<int>>("DoorTaken");
  auto& listener = engine.CreateObject("Game").AddComponent<IntEventListener>();
  listener.event = &event;
  // The component was already enabled when it got its event, so it is switched off and on to
  // subscribe.
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  std::vector<int> heard;
  listener.response.AddListener([&](const int& i) { heard.push_back(i); });
  event.Raise(2);
  // Zero is a payload like any other and must not be taken for nothing.
  event.Raise(0);
  engine.DestroyImmediate(listener.Owner());
  event.Raise(1);
  EXPECT_THAT(heard, ElementsAre(2, 0));
}

}  // namespace
}  // namespace yg
