// Energy on the game's title screen, tapped as a person does: a run costs energy, the start
// locks below the cost, the countdown names the next unit, and the refill plays the ad.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "energy/energy_settings.h"
#include "platform/ads/ads_service.h"
#include "platform/energy/time_based_values.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reactive.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using scenarios::FindScreenPoint;
using scenarios::RunScenario;

constexpr std::string_view kSelection = "TitleCanvas/TitleScreen/BiomeSelection";

// The process's energy on a preferences file of its own and a clock the test sets.
struct TitleEnergyClock {
  TitleEnergyClock() {
    prefs.Open(folder / "PlayerPrefs.json");
    TimeBasedValues& library = TimeBasedValuesLibrary();
    library.Reset();
    library.SetStore(&prefs);
    library.SetClock([this] { return now; });
    Advertisement().Reset();
  }
  ~TitleEnergyClock() {
    TimeBasedValuesLibrary().Reset();
    Advertisement().Reset();
  }
  testing::TempDataFolder folder;
  PlayerPrefs prefs;
  double now = 1'700'000'000.0;
};

// The title of the game's content, waiting for the person's taps.
struct TitleScreen {
  TitleScreen() : run(engine, DefaultContentFolder(), Options(), [](double, std::string_view) {}) {
    EXPECT_TRUE(run.Errors().empty());
    run.Start();
    EXPECT_TRUE(StepUntil([&] { return Text("Cost") != ""; }, 2)) << "no title";
  }
  static scenarios::RunOptions Options() {
    scenarios::RunOptions o(1);
    o.startAtTitle = true;
    o.chooseDoors = false;  // the person taps Start
    return o;
  }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      run.Step();
    }
    return done();
  }
  // Taps the element when it can be tapped; false when it is not shown or not interactable.
  bool Tap(const std::string& name) {
    Vector2 at;
    const std::string path = name == "Refill" ? "TitleCanvas/TitleScreen/Refill" : std::string(kSelection) + "/" + name;
    if (!FindScreenPoint(engine, path, at)) return false;
    engine.GetInput().PointerDown(0, at);
    engine.GetInput().PointerUp(0, at);
    run.Step();
    return true;
  }
  std::string Text(const std::string& name) {
    Scene* title = engine.Scenes().GetSceneByName("Title");
    SceneObject* object = title ? title->Find(std::string(kSelection) + "/" + name) : nullptr;
    return object ? std::string(object->GetComponent<yg::Text>()->GetText()) : std::string();
  }
  bool InGame() { return engine.Scenes().GetSceneByName("Game") != nullptr; }
  int Mirror() { return engine.Assets().Find<SharedValue<int>>("CurrentEnergy")->Value(); }

  Engine engine;
  RunScenario run;
};

int Energy() { return TimeBasedValuesLibrary().GetAmount(kEnergyKind); }

TEST(TitleEnergyTest, StartingARunSpendsItsCostOnceAndTheTitleSaysWhatItCosts) {
  TitleEnergyClock clock;
  TitleScreen title;
  EXPECT_EQ(title.Text("Cost"), "A run costs 2 energy");
  EXPECT_EQ(title.Text("NextUnit"), "--:--") << "full: nothing refilling";
  EXPECT_EQ(title.Mirror(), 8);
  ASSERT_TRUE(title.Tap("Start"));
  // A second tap before the title goes pays nothing more.
  title.Tap("Start");
  ASSERT_TRUE(title.StepUntil([&] { return title.InGame(); }, 5));
  EXPECT_EQ(Energy(), 6);
  EXPECT_EQ(title.Mirror(), 6);
}

TEST(TitleEnergyTest, BelowTheCostTheStartStaysLockedUntilAUnitRefillsOrTheAdRefills) {
  TitleEnergyClock clock;
  TimeBasedValuesLibrary().Configure(kEnergyKind, kMaxEnergy, kEnergyRefillSeconds);
  TimeBasedValuesLibrary().Set(kEnergyKind, 1);
  TitleScreen title;
  EXPECT_EQ(title.Text("NextUnit"), "30:00");
  EXPECT_FALSE(title.Tap("Start")) << "locked with 1 of 2";
  title.StepUntil([] { return false; }, 0.5f);
  EXPECT_FALSE(title.InGame());
  EXPECT_EQ(Energy(), 1);

  clock.now += 1799;
  title.run.Step();
  EXPECT_EQ(title.Text("NextUnit"), "00:01");
  clock.now += 1;
  title.run.Step();
  EXPECT_EQ(title.Mirror(), 2) << "a unit came in real time";
  ASSERT_TRUE(title.StepUntil([&] { return title.Tap("Start"); }, 0.5f)) << "unlocked at the cost";
  ASSERT_TRUE(title.StepUntil([&] { return title.InGame(); }, 5));
  EXPECT_EQ(Energy(), 0);
}

TEST(TitleEnergyTest, TheRefillControlPlaysTheAdAndItsRewardFillsTheEnergy) {
  TitleEnergyClock clock;
  TimeBasedValuesLibrary().Configure(kEnergyKind, kMaxEnergy, kEnergyRefillSeconds);
  TimeBasedValuesLibrary().Set(kEnergyKind, 0);
  {
    // Gone before the next title is made: a new game takes over the process-wide character
    // records this one's interface points into.
    TitleScreen title;
    ASSERT_TRUE(title.Tap("Refill")) << "the ad is ready";
    EXPECT_EQ(Energy(), 8);
    EXPECT_EQ(title.Text("NextUnit"), "--:--");
    ASSERT_TRUE(title.StepUntil([&] { return title.Tap("Start"); }, 0.5f));
  }

  // A skipped ad gives nothing.
  TimeBasedValuesLibrary().Set(kEnergyKind, 0);
  AdsConfig skipping = Advertisement().Config();
  skipping.outcome = ShowResult::Skipped;
  Advertisement().Configure(skipping);
  TitleScreen again;
  ASSERT_TRUE(again.Tap("Refill"));
  EXPECT_EQ(Energy(), 0);
}

}  // namespace
}  // namespace yg
