/*
 * Checks that triggering an exit hands listeners the exit itself while its object is still active,
 * and deactivates the object only afterwards.
 */
#include "levels/exit.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(Exit, ExitTriggeredRaisesOnExitWithItselfThenDeactivatesItsObject) {
  Engine engine;
  SceneObject& object = engine.CreateObject("Gate");
  object.GetTransform().SetPosition({1, 2, 3});
  auto& exit = object.AddComponent<Exit>();
  exit.index = 2;
  // Both start values differ from the expected ones, so a listener that never runs fails the test.
  bool activeWhenRaised = false;
  int index = -1;
  exit.onExit.AddListener([&](Exit* const& e) {
    activeWhenRaised = e->Owner().ActiveSelf();
    index = e->index;
  });
  EXPECT_EQ(exit.Position(), (Vector3{1, 2, 3}));
  exit.ExitTriggered();
  EXPECT_TRUE(activeWhenRaised);
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace yg
