/*
 * Runs an Action for three steps with actOnStart on and off, expecting one act or none from the
 * steps and exactly one more from a direct Act() call in both cases.
 */
#include <gtest/gtest.h>

#include "foundation/action.h"
#include "platform/engine.h"

namespace yg {
namespace {

TEST(Action, ActsOnceWhenItFirstRunsOnlyIfAskedTo) {
  for (bool actOnStart : {true, false}) {
    SCOPED_TRACE(actOnStart);
    Engine engine;
    int acts = 0;
    auto& action = engine.CreateObject("obj").AddComponent<Action>();
    action.actOnStart = actOnStart;
    action.OnAct.AddListener([&] { ++acts; });
    EXPECT_EQ(acts, 0) << "not at creation";
    engine.Run(3, 0.25f);
    EXPECT_EQ(acts, actOnStart ? 1 : 0);
    action.Act();
    EXPECT_EQ(acts, actOnStart ? 2 : 1);
  }
}

}  // namespace
}  // namespace yg
