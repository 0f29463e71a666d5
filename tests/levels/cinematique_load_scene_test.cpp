/*
 * Calls the check directly on a new component and records which of its two events it raises. A
 * shared flag that is true counts as seen; a false flag and an unassigned one both count as never
 * launched.
 */
#include "levels/cinematique_load_scene.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(CinematiqueLoadScene, CheckRaisesExactlyOneSignalByWhetherTheIntroWasSeen) {
  struct Case {
    const char* what;
    bool hasValue;
    bool seen;
    const char* expected;
  };
  for (const Case& c : {Case{"seen", true, true, "finished"}, Case{"not seen", true, false, "never"},
                        Case{"no value", false, false, "never"}}) {
    SCOPED_TRACE(c.what);
    Engine engine;
    auto& check = engine.CreateObject("Intro").AddComponent<CinematiqueLoadScene>();
    if (c.hasValue) {
      auto& value = engine.Assets().Create<SharedValue<bool>>("IntroFinished");
      value.SetValue(c.seen);
      check.introFinished = &value;
    }
    // Appending instead of assigning exposes a second raise: two events would read
    // "finishednever", which matches no case.
    std::string heard;
    check.IntroFinished.AddListener([&] { heard += "finished"; });
    check.IntroNeverLaunched.AddListener([&] { heard += "never"; });
    check.Check();
    EXPECT_EQ(heard, c.expected);
  }
}

}  // namespace
}  // namespace yg
