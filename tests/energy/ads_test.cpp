/*
 * Runs rewarded ads and analytics against their shared services and checks what comes out. For
 * ads, an initializer starts the service and the RewardedAds component turns its callbacks into
 * signals, which the fixture records as text in the order they arrive. For analytics, events are
 * recorded to a file in a temporary folder and parsed back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "energy/ads_initializer.h"
#include "energy/analytics_initializer.h"
#include "energy/rewarded_ads.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

struct AdsTest : ::testing::Test {
  // The advertisement service is reached through a global function and outlives the fixture, so it
  // is reset before and after each test to keep one test's configuration out of the next.
  AdsTest() : attached(engine.Log(), log) { Advertisement().Reset(); }
  ~AdsTest() override { Advertisement().Reset(); }

  // An initializer and a rewarded-ads component, run once; every signal raised is recorded.
  RewardedAds& Build() {
    auto& object = engine.CreateObject("Ads");
    // Kept inactive while it is built, so the game id and all listeners are in place before the
    // components start. Otherwise the first readiness report could be missed.
    object.SetActive(false);
    object.AddComponent<AdsInitializer>().androidGameId = "G-42";
    auto& ads = object.AddComponent<RewardedAds>();
    ads.onAdsFinished.AddListener([this](const std::string& p) { seen.push_back("finished " + p); });
    ads.onAdsSkipped.AddListener([this](const std::string& p) { seen.push_back("skipped " + p); });
    ads.onAdsFailed.AddListener([this](const std::string& p) { seen.push_back("failed " + p); });
    ads.onAdsReady.AddListener([this](bool ready) { seen.push_back(ready ? "ready" : "not ready"); });
    ads.onAdsError.AddListener([this](const std::string& m) { seen.push_back("error " + m); });
    ads.onAdsStart.AddListener([this](const std::string& p) { seen.push_back("start " + p); });
    object.SetActive(true);
    engine.Step(0.1f);
    return ads;
  }

  Engine engine;
  CaptureSink log;
  ScopedSink attached;
  std::vector<std::string> seen;
};

TEST_F(AdsTest, InitialisesWithTheAndroidIdAndReportsEachOutcomeOfItsPlacement) {
  RewardedAds& ads = Build();
  EXPECT_EQ(AdsInitializer::GameId(), "G-42");
  EXPECT_TRUE(AdsInitializer::TestMode());
  EXPECT_TRUE(Advertisement().IsInitialized());
  EXPECT_EQ(seen, (std::vector<std::string>{"ready"})) << "listening starts after initialisation: one readiness report";

  const std::vector<std::pair<ShowResult, std::string>> outcomes = {
      {ShowResult::Finished, "finished rewardedVideo"},
      {ShowResult::Skipped, "skipped rewardedVideo"},
      {ShowResult::Failed, "failed rewardedVideo"}};
  for (const auto& [result, line] : outcomes) {
    seen.clear();
    // The three values are whether the device is supported, which placements are ready and how a
    // show ends.
    Advertisement().Configure({true, {"rewardedVideo"}, result});
    ads.ShowRewardedVideo();
    // No frame runs in between, so both the start and the outcome are raised within the show call.
    EXPECT_EQ(seen, (std::vector<std::string>{"start rewardedVideo", line}));
  }
  // One warning across three shows: it belongs to the failed one, as skipping is not treated as an
  // error.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The ad did not finish due to an error."));

  seen.clear();
  ads.OnAdsDidFinish("interstitial", ShowResult::Finished);
  ads.OnAdsReady("interstitial");
  ads.OnAdsDidStart("interstitial");
  EXPECT_TRUE(seen.empty()) << "callbacks for other placements raise nothing";
  // Banner is not among the configured placements, so the show stops with an error and no start is
  // raised.
  ads.placementId = "banner";
  ads.ShowRewardedVideo();
  EXPECT_EQ(seen, (std::vector<std::string>{"error Placement banner is not ready"}));
}

// The placement is listed as ready, yet the report says not ready because the service was never
// initialised.
TEST_F(AdsTest, OnAnUnsupportedDeviceInitialisationIsSkippedWithoutError) {
  Advertisement().Configure({false, {"rewardedVideo"}, ShowResult::Finished});
  Build();
  EXPECT_FALSE(Advertisement().IsInitialized());
  EXPECT_EQ(seen, (std::vector<std::string>{"not ready"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(AnalyticsTest, RecordsEventsAsJsonLinesInTheDataFolderOnceStarted) {
  testing::TempDataFolder folder;
  Engine engine;
  auto& object = engine.CreateObject("Analytics");
  object.SetActive(false);
  // The setting reaches the shared analytics service when the object is activated, which is why
  // the first Start below is refused until it is switched back on.
  object.AddComponent<AnalyticsInitializer>().initializeOnStartup = false;
  object.SetActive(true);
  AnalyticsService& analytics = Analytics();
  analytics.Start(folder.Path());
  EXPECT_FALSE(analytics.Started()) << "switched off by the initializer";

  analytics.SetInitializeOnStartup(true);
  analytics.Start(folder.Path());
  // Record returns an error text, empty on success. The second event is recorded without data.
  ASSERT_EQ(analytics.Record("runStarted", {{"seed", 3}}), "");
  ASSERT_EQ(analytics.Record("runEnded"), "");
  // Stopped before the file is opened for reading, so that recording is over by then. Each line is
  // parsed as a JSON document of its own, in the order recorded.
  analytics.Stop();
  std::ifstream in(folder / AnalyticsService::kFileName);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "runStarted");
  EXPECT_EQ(lines[0]["data"]["seed"], 3);
  EXPECT_EQ(lines[1]["event"], "runEnded");
}

}  // namespace
}  // namespace yg
