// Statuses counting down on a character, the item effect that lays them, and the state
// signals applied by a collider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/reactive.h"
#include "skills/exemple_effect.h"
#include "skills/state_affecter.h"
#include "skills/status_buttons.h"
#include "skills/status_effect.h"
#include "skills/statusable.h"

namespace yg {
namespace {

// An eighth of a second is exact in binary floating point, so repeated steps add up without
// rounding: 16 frames are exactly 2 s, and a test can name the very frame on which a status ends.
constexpr float kDt = 0.125f;

// Only Frozen and Burning get a row with listeners. Any other name a test uses, such as Slow, can
// still be active but leaves no trace in the events list.
struct Statuses : ::testing::Test {
  Statuses() {
    // The tag by which the item effect finds its target in the test of the status effect.
    character.AddTag("Player");
    for (const char* name : {"Frozen", "Burning"}) {
      Statusable::StatusEffect row;
      row.status = std::string(name);
      // The name is captured by value, since the loop variable changes with each pass; it points
      // to a string literal, which lives long enough.
      row.OnApply.AddListener([this, name] { events.push_back(std::string("apply ") + name); });
      row.OnEnd.AddListener([this, name] { events.push_back(std::string("end ") + name); });
      statusable.statusEffects.push_back(std::move(row));
    }
    // One frame passes before the test body, so no countdown in a test includes the character's
    // first frame.
    engine.Step(kDt);
  }
  // The order of these members matters: the character is made from the engine and the component
  // from the character, and members are initialized in the order they are declared.
  Engine engine;
  SceneObject& character = engine.CreateObject("Hero");
  Statusable& statusable = character.AddComponent<Statusable>();
  std::vector<std::string> events;
};

// The second call comes at 1 s and must change nothing. After 8 + 7 frames the timer is at 1.875 s
// and the status still holds; the next frame reaches 2 s. A renewal would have kept it until 3 s
// and a restart would have logged a second apply.
TEST_F(Statuses, AnActiveStatusIsNotRenewedAndEndsOnItsFirstFrame) {
  statusable.AddStatus("Frozen", 2);
  engine.Run(8, kDt);
  statusable.AddStatus("Frozen", 2);  // 1 s in
  engine.Run(7, kDt);
  EXPECT_TRUE(statusable.HasStatus("Frozen"));
  engine.Step(kDt);
  EXPECT_FALSE(statusable.HasStatus("Frozen")) << "2 s after the first call";
  EXPECT_EQ(events, (std::vector<std::string>{"apply Frozen", "end Frozen"}));
}

// Statuses end in the order they were started. Slow reaches the general ended event but has no row
// to raise. Resetting or removing when nothing is active raises no event, so the count stays at 3.
TEST_F(Statuses, ResetEndsEveryStatusOnceAndRowlessStatusesRaiseNothing) {
  std::vector<std::string> ended;
  statusable.onStatusEnded.AddListener([&](const std::string& s) { ended.push_back(s); });
  statusable.AddStatus("Frozen", 9);
  statusable.AddStatus("Slow", 9);
  statusable.AddStatus("Burning", 9);
  statusable.ResetStatus();
  EXPECT_EQ(statusable.ActiveCount(), 0u);
  EXPECT_EQ(ended, (std::vector<std::string>{"Frozen", "Slow", "Burning"}));
  EXPECT_EQ(events, (std::vector<std::string>{"apply Frozen", "apply Burning", "end Frozen", "end Burning"}));
  statusable.ResetStatus();
  statusable.RemoveStatus("Frozen");
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(Statuses, FrozenCountdownsAndZeroDurations) {
  statusable.AddStatus("Burning", 0);
  engine.Step(kDt);
  EXPECT_FALSE(statusable.HasStatus("Burning")) << "a duration of 0 ends on the next frame";
  // The pause lasts 10 frames, or 1.25 s, well over the 0.5 s duration. None of it counts: once
  // ticking resumes, the full 4 frames of 0.125 s are still needed.
  statusable.tickStatus = false;
  statusable.AddStatus("Frozen", 0.5f);
  engine.Run(10, kDt);
  EXPECT_TRUE(statusable.HasStatus("Frozen"));
  statusable.tickStatus = true;
  engine.Run(4, kDt);
  EXPECT_FALSE(statusable.HasStatus("Frozen"));
}

// Burning is added while the frame's countdown is still running. Even with a duration of 0 it must
// survive that frame, otherwise statuses that start each other could go on without end within one
// step.
TEST_F(Statuses, AStatusStartedByAnEndingOneCountsFromTheNextFrame) {
  statusable.GetStatusEffect("Frozen").OnEnd.AddListener([&] { statusable.AddStatus("Burning", 0); });
  statusable.AddStatus("Frozen", 0);
  engine.Step(kDt);
  EXPECT_TRUE(statusable.HasStatus("Burning"));
  engine.Step(kDt);
  EXPECT_FALSE(statusable.HasStatus("Burning"));
}

TEST_F(Statuses, AnEndingStatusMayStartManyAndResetThemAllInTheMiddleOfTheCountdown) {
  // Enough statuses to move the list in memory, started and ended while the countdown walks it
  // (and, through the reset, while the reset walks it too).
  int resets = 0;
  statusable.GetStatusEffect("Frozen").OnEnd.AddListener([&] {
    // The names differ because adding an active status again does nothing; 5 s keeps the extras
    // alive through the rest of the test.
    for (int i = 0; i < 40; ++i) statusable.AddStatus("Extra" + std::to_string(i), 5);
    // Only the first end resets. The second leaves its 40 extras active, so that they can be
    // counted below.
    if (++resets == 1) statusable.ResetStatus();
  });
  statusable.GetStatusEffect("Burning").OnEnd.AddListener([&] { statusable.AddStatus("Frozen", 0); });
  statusable.AddStatus("Frozen", 0);
  // Shorter than one frame, so Burning is due in the same step as Frozen, yet the reset ends it
  // first. It must be reported once, not twice.
  statusable.AddStatus("Burning", 0.1f);
  statusable.AddStatus("Slow", 0);
  engine.Step(kDt);
  // Frozen ended and reset its 40 extras at once, Burning and Slow with them; Burning's end
  // started Frozen again, which counts from the next frame.
  EXPECT_EQ(events, (std::vector<std::string>{"apply Frozen", "apply Burning", "end Frozen", "end Burning", "apply Frozen"}));
  EXPECT_FALSE(statusable.HasStatus("Slow"));
  EXPECT_EQ(statusable.AffectedStatus(), (std::vector<std::string>{"Frozen"}));
  engine.Step(kDt);
  EXPECT_EQ(events.back(), "end Frozen");
  EXPECT_EQ(statusable.ActiveCount(), 40u) << "the second end starts its extras and resets nothing";
  // Started during the countdown, so no time has been counted yet. One frame later even the last
  // extra has counted exactly one step.
  EXPECT_FLOAT_EQ(statusable.StatusTimer("Extra0")->Value(), 0.0f);
  engine.Step(kDt);
  EXPECT_FLOAT_EQ(statusable.StatusTimer("Extra39")->Value(), kDt);
}

TEST_F(Statuses, StatusEffectAndButtonsLayTheirStatusForTheirDuration) {
  auto& update = engine.Assets().Create<SharedEvent<>>("Update");
  auto& effect = engine.Assets().Create<StatusEffect>("FrostRune");
  effect.tag = std::string("Player");
  effect.updateEffect = &update;
  effect.status = std::string("Frozen");
  effect.valueMultiplier = 10;  // StackResult 10 at a full curve
  effect.timeMultiplier = 1;
  effect.SetStack(1);
  effect.OnAdd();
  update.Raise();
  ASSERT_NE(statusable.StatusTimer("Frozen"), nullptr);
  EXPECT_FLOAT_EQ(statusable.StatusTimer("Frozen")->EndValue(), 2.0f) << "0.2 s x 10";
  effect.chance = 0;
  // Clears the Frozen laid by the first raise; otherwise it would still be active and hide whether
  // a chance of 0 lays nothing.
  statusable.ResetStatus();
  update.Raise();
  EXPECT_FALSE(statusable.HasStatus("Frozen"));

  StatusButtons& buttons = character.AddComponent<StatusButtons>();
  buttons.status = std::string("Burning");
  buttons.target = &statusable;
  // Applies at once, without the update event. The test sets no duration, so the 2 s expected here
  // are the component's own.
  buttons.ApplyEffect();
  EXPECT_FLOAT_EQ(statusable.StatusTimer("Burning")->EndValue(), 2.0f);
}

// The collider sits on the child while one of the two effects sits on its parent, so a count of 2
// shows that the contact reaches both levels.
TEST(StateAffecters, ApplyTheirStateByChanceToMatchingEffectsUpTheTree) {
  struct Case {
    const char* name;
    float chance;
    const char* state;
    int applied;
  } cases[] = {{"always", 100, "Default", 2}, {"never", 0, "Default", 0}, {"other state", 100, "Fire", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the objects of one case from touching those of the next.
    Engine engine;
    SceneObject& torch = engine.CreateObject("Torch");
    torch.AddComponent<SphereCollider>().isTrigger = true;
    torch.AddComponent<Rigidbody>();
    StateAffecter& affecter = torch.AddComponent<StateAffecter>();
    affecter.changeToApply = c.chance;
    affecter.stateType = std::string(c.state);
    SceneObject& barrel = engine.CreateObject("Barrel");
    int applied = 0;
    barrel.AddComponent<StateEffect>().onStateApplied.AddListener([&] { ++applied; });
    SceneObject& stave = barrel.CreateChild("Stave");
    stave.AddComponent<ExempleEffect>().onStateApplied.AddListener([&] { ++applied; });
    stave.AddComponent<SphereCollider>();
    engine.Step(kDt);
    EXPECT_EQ(applied, c.applied);
    // Both effects are gathered in every case, even where chance or state keeps them from being
    // applied.
    EXPECT_EQ(affecter.StateEffects().size(), 2u);
  }
}

}  // namespace
}  // namespace yg
