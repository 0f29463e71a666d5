/*
 * Drives the energy library, its gauge component, the scene behaviour, the refill button and the
 * spending action against a clock held in the fixture. Time passes for the library only when a
 * test changes now; stepping the engine lets components react but refills nothing. The library is
 * one object for the whole process, so the fixture points it at its own store, clock and log and
 * resets it at the end. Restart() stands for closing and reopening the game, while now runs on.
 * With the values expected here, energy holds at most 8 units and earns one per 1800 seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "energy/energy_action.h"
#include "energy/energy_component.h"
#include "energy/energy_settings.h"
#include "energy/refill_button.h"
#include "platform/energy/time_based_values.h"
#include "platform/energy/time_based_values_behaviour.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/player_prefs.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;

// The process's library on a preferences file of a temporary folder and a clock the test sets.
struct EnergyTest : ::testing::Test {
  // The captured log and the engine must exist before the sink joins them, so attached is the last
  // member declared.
  EnergyTest() : attached(engine.Log(), log) {
    prefs.Open(folder / "PlayerPrefs.json");
    Restart();
  }
  // The library outlives each fixture but holds pointers to prefs and the engine's log and a clock
  // that captures this, so it is reset before those members are destroyed.
  ~EnergyTest() override { TimeBasedValuesLibrary().Reset(); }
  // The application starts again: a fresh library reads the stored amount and clock.
  void Restart() {
    TimeBasedValues& library = TimeBasedValuesLibrary();
    library.Reset();
    prefs.Open(folder / "PlayerPrefs.json");
    library.SetStore(&prefs);
    library.SetClock([this] { return now; });
    // The library logs to the engine's log, where the capture sink listens; that is how tests can
    // look for its warnings.
    library.SetLogger(&engine.Log());
  }
  TimeBasedValues& Library() { return EnergyLibrary(); }

  TempDataFolder folder;
  PlayerPrefs prefs;
  double now = 1'700'000'000.0;
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
};

// Starting from 8, using 5 leaves 3; 1799 seconds later one second is still missing, and the next
// one brings 4. Over the restart 4500 seconds pass, which is two whole intervals and 900 seconds,
// giving 6 units with 900 seconds to go. Ten more intervals would give 16 but stop at 8.
TEST_F(EnergyTest, RefillsOneUnitPerIntervalAlsoWhileTheGameIsClosed) {
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 8) << "a first launch starts full";
  ASSERT_TRUE(Library().Use(kEnergyKind, 5));
  now += 1799;
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 3);
  EXPECT_NEAR(Library().TimeLeft(kEnergyKind), 1, 1e-6);
  now += 1;
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 4);

  Restart();
  now += 2 * 1800 + 900;  // closed for an hour and a quarter
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 6);
  EXPECT_NEAR(Library().TimeLeft(kEnergyKind), 900, 1e-6) << "the part of an interval carries over";
  Restart();
  now += 10 * 1800;
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 8) << "never past the maximum";
}

// A use that asks for too much or for a negative amount is refused whole and changes nothing,
// while Add and Set clamp to 0 and 8: 2 plus 100 gives 8, and -4 gives 0.
TEST_F(EnergyTest, RefusesUsesBeyondTheAmountClampsAndSurvivesAClockGoingBack) {
  Library().Set(kEnergyKind, 2);
  EXPECT_FALSE(Library().Use(kEnergyKind, 3));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not enough energy: 3 asked, 2 left"));
  EXPECT_FALSE(Library().Use(kEnergyKind, -1));
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 2);
  Library().Add(kEnergyKind, 100);
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 8);
  Library().Set(kEnergyKind, -4);
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 0);
  Library().Add(kEnergyKind, 3);
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 3);

  now -= 86400;  // the device's clock is set back a day
  Restart();
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 3) << "nothing is lost";
  // The running interval starts anew at the earlier time, so a full 1800 seconds must pass before
  // the fourth unit. Otherwise the player would wait the lost day as well.
  now += 1799;
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 3) << "nothing is earned for the time that went back";
  now += 1;
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 4);
}

// The gauge's texts from the library's notifications.
struct Gauge {
  // The listeners capture this, so a Gauge must stay where it was built for as long as the
  // component can notify it.
  explicit Gauge(EnergyComponent& c) {
    c.onTimeChanged.AddListener([this](const std::string& t) { times.push_back(t); });
    c.onAmountChanged.AddListener([this](const std::string& t) { amounts.push_back(t); });
    c.onTimeChanged01.AddListener([this](float f) { fractions.push_back(f); });
  }
  std::vector<std::string> times, amounts;
  std::vector<float> fractions;
};

TEST_F(EnergyTest, TheGaugeShowsMinutesSecondsFractionAndAmount) {
  auto& object = engine.CreateObject("Gauge");
  auto& gauge = object.AddComponent<EnergyComponent>();
  Gauge shown(gauge);
  // The record holds 3 of 8 units and a 30 minute interval, which is the divisor for the fractions
  // below.
  const TimeBasedValueRecord energy{kEnergyKind, 3, 8, 30, 0};
  struct Case {
    double left;
    const char* text;
    float fraction;
  };
  // Fractions are cut to two decimals, not rounded: 750 / 1800 is 0.4166 and gives 0.41. Whole
  // hours drop out of the text, so 3723 seconds, or 62 minutes and 3 seconds, show as 02:03, yet
  // the fraction goes past 1. Parts of a second are dropped too.
  for (const Case c : {Case{65, "01:05", 0.03f}, Case{750, "12:30", 0.41f}, Case{3723, "02:03", 2.06f},
                       Case{900.7, "15:00", 0.5f}, Case{1799, "29:59", 0.99f}}) {
    gauge.OnTimeLeft(c.left, energy);
    EXPECT_EQ(shown.times.back(), c.text) << c.left;
    EXPECT_FLOAT_EQ(shown.fractions.back(), c.fraction) << c.left;
  }
  gauge.OnAmount(3, energy);
  EXPECT_EQ(shown.amounts.back(), "3/8");

  const size_t times = shown.times.size();
  // Kind 1 has a 10 minute interval, so 300 seconds are half of it. The last energy case left
  // 0.99, which proves that the 0.5 below comes from this record.
  const TimeBasedValueRecord other{1, 3, 8, 10, 0};
  gauge.OnTimeLeft(300, other);
  gauge.OnAmount(8, other);
  EXPECT_EQ(shown.times.size(), times) << "another kind changes no text";
  EXPECT_FLOAT_EQ(gauge.fValue, 0.5f) << "but the fraction is still computed";

  // A change made in the library reaches the gauge at once, without an engine step; at the maximum
  // there is nothing to wait for and the time becomes dashes.
  Library().Set(kEnergyKind, 8);
  EXPECT_EQ(shown.amounts.back(), "8/8");
  EXPECT_EQ(shown.times.back(), "--:--");
}

TEST_F(EnergyTest, TheGaugeFillsAtFirstRunAndCountsDownFromTheSceneBehaviour) {
  auto& mirror = engine.Assets().Create<SharedValue<int>>("Energy");
  auto& object = engine.CreateObject("Energy");
  // The object stays inactive while its fields are set and the listeners added, so that the first
  // notifications already use them and are recorded.
  object.SetActive(false);
  auto& behaviour = object.AddComponent<TimeBasedValuesBehaviour>();
  behaviour.setStartAmount = true;
  behaviour.startAmount = 5;
  behaviour.energyMirror = &mirror;
  Gauge shown(object.AddComponent<EnergyComponent>());
  object.SetActive(true);
  engine.Step(0.1f);
  EXPECT_EQ(mirror.Value(), 5);
  EXPECT_EQ(shown.amounts.back(), "5/8");
  EXPECT_EQ(shown.times.back(), "30:00");
  // 1800 - 61 leaves 1739 seconds, shown as 28:59; letting exactly those pass completes the
  // interval and earns the sixth unit.
  now += 61;
  engine.Step(0.1f);
  EXPECT_EQ(shown.times.back(), "28:59");
  now += 1739;
  engine.Step(0.1f);
  EXPECT_EQ(mirror.Value(), 6);

  auto& button = object.AddComponent<RefillButton>();
  button.FullRefillEnergy();
  EXPECT_EQ(mirror.Value(), 8);
  EXPECT_EQ(shown.times.back(), "--:--");

  // The action is an asset and is handed no component. Both Use and Do spend, so 8 - 3 - 1 leaves
  // 4 in the mirror.
  auto& action = engine.Assets().Create<EnergyAction>("SpendEnergy");
  action.Use(3);
  action.Do(1);
  EXPECT_EQ(mirror.Value(), 4);
  action.Add(1);
  action.Set(2);
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 2);
}

// The flag is set before activation, so not even the first texts are sent. The library starts at
// 8, which makes the final 4 proof that SetEnergy still works.
TEST_F(EnergyTest, AFunctionOnlyGaugeShowsNothingButStillSetsEnergy) {
  auto& object = engine.CreateObject("Gauge");
  object.SetActive(false);
  auto& gauge = object.AddComponent<EnergyComponent>();
  gauge.useOnlyFunction = true;
  Gauge shown(gauge);
  object.SetActive(true);
  engine.Step(0.1f);
  gauge.SetEnergy(4);
  EXPECT_TRUE(shown.amounts.empty());
  EXPECT_TRUE(shown.times.empty());
  EXPECT_EQ(Library().GetAmount(kEnergyKind), 4);
}

}  // namespace
}  // namespace yg
