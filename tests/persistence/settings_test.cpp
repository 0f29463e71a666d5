/*
 * Runs the persistence components inside a small engine and reads back what they change: the
 * application state, a mixer's parameters, label texts and log lines. Each test fills an inactive
 * object, sets the components' references and activates it, so that start-up finds them in place;
 * later changes go through shared values, the language or direct calls. The application state and
 * the current and previous snapshots live outside the engine, so the fixture puts both back after
 * each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/application_settings.h"
#include "persistence/audio_mixer_linker.h"
#include "persistence/audio_mixer_select_snapshot.h"
#include "persistence/localization_system_language_linker.h"
#include "persistence/quality_settings.h"
#include "persistence/quality_settings_linker.h"
#include "persistence/screen_settings.h"
#include "persistence/string_localization_ui.h"
#include "persistence/version_text_linker.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"

namespace yg {
namespace {

struct SettingsTest : ::testing::Test {
  // The sink needs both the engine's log and the capture, so the two are declared before it; on
  // destruction it goes first, while both still exist.
  SettingsTest() : attached(engine.Log(), log) {
    saved = Application();
    auto& english = engine.Assets().Create<LocalizationTable>("TextsEnglish");
    english.language = "English";
    auto& french = engine.Assets().Create<LocalizationTable>("TextsFrench");
    french.language = "French";
    // Only the first entry spells out std::tuple; it fixes the element type for the braced entries
    // after it. "Title" reads the same in both languages, so only "Low" and "High" can show which
    // language is in use.
    for (auto [key, en, fr] : {std::tuple{"Low", "Low", "Basse"}, {"High", "High", "Haute"}, {"Title", "Yggrun", "Yggrun"}}) {
      english.Set(key, en);
      french.Set(key, fr);
    }
  }
  ~SettingsTest() override {
    Application() = saved;
    // The snapshot pointers are static and point at assets of this engine. The destructor body
    // runs before the members are destroyed, so they are cleared while the assets still exist.
    AudioMixerSelectSnapshot::ResetSnapshots();
  }
  // An inactive object to fill before activating it.
  SceneObject& Object(const std::string& name) {
    SceneObject& o = engine.CreateObject(name);
    o.SetActive(false);
    return o;
  }

  ApplicationState saved;
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
  // Refers into the engine, so it must be declared after it.
  Localization& texts = engine.Texts();
};

TEST_F(SettingsTest, ApplicationQualityAndScreenSettingsApplyWhenEnabled) {
  SceneObject& o = Object("Settings");
  // No field of the three components is set, so the values expected below are the ones they apply
  // by default.
  o.AddComponent<ApplicationSettings>();
  o.AddComponent<QualitySettings>();
  o.AddComponent<ScreenSettings>();
  o.SetActive(true);
  EXPECT_EQ(Application().targetFrameRate, 60);
  EXPECT_EQ(Application().backgroundLoadingPriority, 1);
  EXPECT_FALSE(Application().runInBackground);
  EXPECT_FLOAT_EQ(Application().resolutionScalingFixedDPIFactor, 0.6f);
  EXPECT_EQ(Application().sleepTimeout, -1);
}

TEST_F(SettingsTest, QualityIndexStopsAtBothEndsAndNamesTheLevel) {
  auto& index = engine.Assets().Create<SharedValue<int>>("Quality");
  auto& low = engine.Assets().Create<RenderPipelineAsset>("LowPipeline");
  auto& high = engine.Assets().Create<RenderPipelineAsset>("HighPipeline");
  SceneObject& o = Object("Quality");
  auto& linker = o.AddComponent<QualitySettingsLinker>();
  linker.index = &index;
  linker.renderPipelines = {&low, &high};
  // These are localization keys, not display texts: level 1 has the key "High", which reaches the
  // listener as "Haute" in French.
  linker.renderName = {"Low", "High"};
  std::vector<std::string> names;
  // Added before activation, so the empty list checked below also shows that neither start-up nor
  // the language change announces a name.
  linker.OnRenderNameChanged.AddListener([&](const std::string& n) { names.push_back(n); });
  o.SetActive(true);
  texts.SetLanguage("French");

  linker.PreviousIndex();
  EXPECT_TRUE(names.empty()) << "no level below 0";
  // The index goes from 0 to 1 and then stays, and the second call announces nothing, so the list
  // holds one name.
  linker.NextIndex();
  linker.NextIndex();
  EXPECT_EQ(index.Value(), 1) << "no wrap past the last level";
  EXPECT_EQ(names, (std::vector<std::string>{"Haute"}));
  EXPECT_EQ(Application().qualityLevel, 1);
  EXPECT_EQ(Application().renderPipeline, "HighPipeline");
  // Writing the shared value directly goes around the stops in NextIndex and PreviousIndex. The
  // linker still reacts: with two pipelines, 5 has no entry, so it logs an error and leaves the
  // quality level at 1.
  index.SetValue(5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Quality level 5 has no render pipeline"));
  EXPECT_EQ(Application().qualityLevel, 1);
}

TEST_F(SettingsTest, SnapshotsTransitionInTurnAndReturnToThePreviousOne) {
  auto& mixer = engine.Assets().Create<AudioMixer>("Mixer");
  mixer.parameters = {{"Music", 0}, {"Effects", 0}};
  auto& calm = engine.Assets().Create<AudioMixerSnapshot>("Calm");
  calm.mixer = &mixer;
  calm.values = {{"Music", -10}};
  auto& battle = engine.Assets().Create<AudioMixerSnapshot>("Battle");
  battle.mixer = &mixer;
  battle.values = {{"Music", -30}};
  SceneObject& o = Object("Audio");
  auto& a = o.AddComponent<AudioMixerSelectSnapshot>();
  a.snapshot = &calm;
  // With the first step only starting the transition, the next two cover 0.5 of 1 second, which
  // takes Music from 0 to -5. Three more make 1.25 seconds, and the value holds at -10 instead of
  // running past it.
  a.timeToReach = 1.0f;
  auto& b = o.AddComponent<AudioMixerSelectSnapshot>();
  b.snapshot = &battle;
  // Without this, both components would ask for a transition at start and the course of Music
  // would no longer be that of the calm snapshot alone.
  b.onStart = false;
  o.SetActive(true);
  engine.Step(0.25f);  // the transition starts at the first run
  engine.Run(2, 0.25f);
  float music = 0;
  ASSERT_TRUE(mixer.GetFloat("Music", music));
  EXPECT_NEAR(music, -5, 1e-3f) << "half way to the calm snapshot";
  engine.Run(3, 0.25f);
  mixer.GetFloat("Music", music);
  EXPECT_FLOAT_EQ(music, -10);

  // Transition makes battle current and calm previous; each return then swaps the two. The pair is
  // shared by all components, so the return through `a` leads to battle although its own snapshot
  // is calm.
  b.Transition();
  b.ReturnToPreviousSnapShot();
  EXPECT_EQ(AudioMixerSelectSnapshot::CurrentSnapshot(), &calm);
  EXPECT_EQ(AudioMixerSelectSnapshot::PreviousSnapshot(), &battle);
  a.ReturnToPreviousSnapShot();
  EXPECT_EQ(AudioMixerSelectSnapshot::CurrentSnapshot(), &battle) << "twice in a row swaps back";

  auto& slider = o.AddComponent<AudioMixerLinker>();
  slider.audioMixer = &mixer;
  slider.name = "Effects";
  slider.SetParameter(-80);
  mixer.GetFloat("Effects", music);
  EXPECT_FLOAT_EQ(music, -80);
  // The name is looked up at each call, so changing it redirects the same component. The mixer has
  // no "Voices", which gives a warning.
  slider.name = "Voices";
  slider.SetParameter(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "exposes no parameter Voices"));
}

TEST_F(SettingsTest, LabelsFollowTheLanguageTheKeyAndTheVersion) {
  EXPECT_EQ(LanguageOfLocale("fr_FR.UTF-8"), "French");
  EXPECT_EQ(LanguageOfLocale("C"), "English");
  EXPECT_EQ(LanguageOfLocale("xx_YY"), "Unknown");

  auto& key = engine.Assets().Create<SharedValue<std::string>>("TitleKey", std::string("Title"));
  SceneObject& o = Object("Labels");
  auto& label = o.AddComponent<LocalizedLabel>();
  auto& ui = o.AddComponent<StringLocalizationUI>();
  ui.localizedText = &label;
  ui.stringVariable = &key;
  auto& versionLabel = o.AddComponent<LocalizedLabel>();
  auto& version = o.AddComponent<VersionTextLinker>();
  version.textMesh = &versionLabel;
  std::vector<bool> debug;
  version.isDebugBuildOnSetVersion.AddListener([&](bool d) { debug.push_back(d); });
  // Whichever of the two languages is current after start-up, the first label check holds, since
  // "Title" has one text in both tables.
  o.AddComponent<LocalizationSystemLanguageLinker>();
  o.SetActive(true);
  engine.Step(0.02f);
  EXPECT_EQ(label.Text(), "Yggrun");
  // No engine step follows these two changes, so the label has to update within the calls
  // themselves.
  key.SetValue("High");
  texts.SetLanguage("French");
  EXPECT_EQ(label.Text(), "Haute");

  // The parentheses matter: + binds tighter than ?:, so without them a development build would
  // compare with "dev" alone.
  EXPECT_EQ(versionLabel.Text(), (IsDevelopmentBuild() ? "dev" : "") + VersionText());
  EXPECT_THAT(versionLabel.Text(), ::testing::HasSubstr(AppVersion()));
  // Exactly one entry: the event is raised once, with the build's own flag.
  EXPECT_EQ(debug, (std::vector<bool>{IsDevelopmentBuild()}));
}

}  // namespace
}  // namespace yg
