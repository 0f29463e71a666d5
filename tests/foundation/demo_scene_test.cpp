#include "app/scenarios/demo_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

// The whole demo for seed 1 over the default 6 s, as `yggrun demo` prints it. After an intended
// change to the story, the foundation timers or the random generator, refresh it with the
// output of `yggrun demo --seed 1 --seconds 6`.
constexpr std::string_view kSeed1Story =
    R"([0.033] muster: the crew boards, the countdown begins
[0.033] countdown: 2 seconds left
[1.000] countdown: 1 second left
[2.033] countdown: 0 seconds left
[3.033] countdown: done, horn sounds
[3.033] helmsman: "row!"
[3.033] oarsmen: the longship leaves the fjord, a raven follows
[3.433] raven: caws (chance 0.4)
[3.833] raven: caws (chance 0.4)
[4.233] raven: caws (chance 0.4)
[4.633] raven: caws (chance 0.4)
[5.033] raven: caws (chance 0.4)
[5.067] lookout: a hostile shore (chance 50%), shields up
[6.000] summary: seed 1, 180 frames (6.000 s), horn at 3.033 s, raven cawed 5 times, landfall on a hostile shore
)";

// Plays the demo in a fresh engine and returns its printed lines; the engine must log nothing.
std::string Play(int seed, double seconds) {
  Engine engine;
  CaptureSink log;
  ScopedSink attached(engine.Log(), log);
  std::string out;
  scenarios::PlayDemo(engine, seed, seconds,
                      [&out](double time, std::string_view text) { out += scenarios::FormatDemoLine(time, text); });
  for (const LogEntry& entry : log.entries) ADD_FAILURE() << "logged: " << entry.message << " (" << entry.context << ")";
  return out;
}

TEST(DemoScene, SameSeedTellsTheSameStoryWithItsKeyEventsInOrder) {
  const std::string first = Play(1, 6.0);
  // The first run leaves the global generator elsewhere: only the scene's own seeding makes
  // the second run repeat the first.
  EXPECT_EQ(Play(1, 6.0), first);

  size_t at = 0;
  for (std::string_view key : {"muster: the crew boards", "countdown: 2 seconds left", "countdown: 1 second left",
                               "countdown: 0 seconds left", "countdown: done, horn sounds", "helmsman: \"row!\"",
                               "oarsmen: the longship leaves", "raven: caws", "lookout: a", "summary: seed 1, 180 frames"}) {
    SCOPED_TRACE(key);
    const size_t found = first.find(key, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order in:\n" << first;
    at = found + key.size();
  }
  EXPECT_EQ(first, kSeed1Story);
}

TEST(DemoScene, SeedChangesOnlyTheDrawsAndTheRunStopsWhereAsked) {
  const std::string seed1 = Play(1, 6.0);
  const std::string seed2 = Play(2, 6.0);
  EXPECT_NE(seed1, seed2);
  // Up to the first draw (the raven's, 0.4 s after the horn) the story does not depend on the seed.
  const size_t firstDraw = seed1.find("[3.433]");
  ASSERT_NE(firstDraw, std::string::npos);
  EXPECT_EQ(seed2.substr(0, firstDraw), seed1.substr(0, firstDraw));

  EXPECT_EQ(Play(1, 2.0), std::string(kSeed1Story.substr(0, kSeed1Story.find("[2.033]"))) +
                              "[2.000] summary: seed 1, 60 frames (2.000 s), no horn yet, raven cawed 0 times, "
                              "no landfall yet\n");
  EXPECT_EQ(Play(1, 0.0), "[0.000] summary: seed 1, 0 frames (0.000 s), no horn yet, raven cawed 0 times, no landfall yet\n");
}

}  // namespace
}  // namespace yg
