/*
 * Tests a key-value store kept in a JSON file, then the components that tie a shared value to one
 * of its keys. A linker loads its key, or a default, into the variable when its object is
 * activated and raises OnLoaded. Later changes of the variable go to the store in memory, and
 * reach the file on a pause or when the linker is destroyed. The linkers use the store returned by
 * Preferences(), which the fixture opens in a fresh folder for each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/bool_player_pref_linker.h"
#include "persistence/float_player_pref_linker.h"
#include "persistence/int_player_pref_linker.h"
#include "persistence/string_player_pref_linker.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/player_prefs.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;

TEST(PlayerPrefsTest, KeepsIntsFloatsAndStringsInItsFileAcrossOpens) {
  TempDataFolder folder;
  PlayerPrefs prefs;
  EXPECT_EQ(prefs.Open(folder / "PlayerPrefs.json"), "") << "no file yet: an empty store";
  prefs.SetInt("Quality", 2);
  prefs.SetFloat("Volume", 0.25f);
  // JSON has no number for infinity, so this value needs a form of its own in the file.
  prefs.SetFloat("Odd", std::numeric_limits<float>::infinity());
  prefs.SetString("Language", "Íslenska");
  prefs.SetString("Quality", "high");  // one key holds one value
  ASSERT_EQ(prefs.Save(), "");

  PlayerPrefs again;
  ASSERT_EQ(again.Open(folder / "PlayerPrefs.json"), "");
  EXPECT_EQ(again.GetString("Quality"), "high");
  EXPECT_EQ(again.GetInt("Quality", 7), 7) << "a key of another kind reads as the default";
  EXPECT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetFloat("Odd"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(again.GetString("Language"), "Íslenska");
  EXPECT_EQ(again.GetInt("Missing", 3), 3);
}

TEST(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndDefaultsAreUsed) {
  // Each text is paired with a part of the message expected. 1.5 is not a whole number, and
  // 99999999999 is above 2147483647, the largest 32-bit int.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"{\"version\":1,\"entries\":{\"a\":{\"int\":1}", "malformed JSON"},
      {"[]", "expected an object"},
      {"{\"version\":2,\"entries\":{}}", "/version"},
      {"{\"version\":1,\"entries\":{\"a\":{\"int\":1.5}}}", "/entries/a/int"},
      {"{\"version\":1,\"entries\":{\"a\":{\"int\":99999999999}}}", "out of range"},
      {"{\"version\":1,\"entries\":{\"a\":{\"long\":1}}}", "unknown value kind"},
  };
  for (const auto& [text, reason] : bad) {
    SCOPED_TRACE(text);
    TempDataFolder folder;
    TempDataFolder::Write(folder / "PlayerPrefs.json", text);
    PlayerPrefs prefs;
    // Open reports the problem as text but leaves the store empty and usable.
    const std::string problem = prefs.Open(folder / "PlayerPrefs.json");
    EXPECT_THAT(problem, ::testing::HasSubstr(reason));
    EXPECT_THAT(problem, ::testing::HasSubstr((folder / "PlayerPrefs.json").string()));
    EXPECT_TRUE(prefs.Entries().empty());
    prefs.SetInt("b", 1);
    ASSERT_EQ(prefs.Save(), "");
    // Saving must not lose the unreadable file: exactly one copy is found beside the new one.
    EXPECT_EQ(folder.CountStartingWith("PlayerPrefs.json.corrupt-"), 1);
  }
}

struct PrefLinkerTest : ::testing::Test {
  // Preferences() is reached from anywhere in the process, so it is opened on this test's folder
  // here and closed in the destructor, whose body runs while folder still exists.
  PrefLinkerTest() : attached(engine.Log(), log) { Preferences().Open(folder / "PlayerPrefs.json"); }
  ~PrefLinkerTest() override { Preferences().Close(); }

  // A linker of kind L on value `v` under `key`, enabled at once.
  template <typename L, typename T>
  L& Link(SharedValue<T>& v, const std::string& key) {
    auto& object = engine.CreateObject(key);
    // The linker loads on activation, so key, variable and listener have to be in place first;
    // otherwise loads would miss the event.
    object.SetActive(false);
    L& linker = object.template AddComponent<L>();
    linker.key = key;
    linker.variable = &v;
    linker.OnLoaded.AddListener([this] { ++loads; });
    object.SetActive(true);
    return linker;
  }

  // Declared first, so it is destroyed last, after engine and its objects are gone.
  TempDataFolder folder;
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
  int loads = 0;
};

TEST_F(PrefLinkerTest, AbsentKeysLoadTheDefaultsOfEachKind) {
  // Starts as true, so that the default false is seen to be loaded.
  auto& b = engine.Assets().Create<SharedValue<bool>>("B", true);
  auto& i = engine.Assets().Create<SharedValue<int>>("I");
  auto& f = engine.Assets().Create<SharedValue<float>>("F");
  auto& s = engine.Assets().Create<SharedValue<std::string>>("S");
  Link<BoolPlayerPrefLinker>(b, "b");
  Link<IntPlayerPrefLinker>(i, "i");
  Link<FloatPlayerPrefLinker>(f, "f");
  Link<StringPlayerPrefLinker>(s, "s");
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(i.Value(), 1);
  EXPECT_EQ(f.Value(), 1.0f);
  EXPECT_EQ(s.Value(), "Default");
  EXPECT_EQ(loads, 4);
}

TEST_F(PrefLinkerTest, BoolsAreStoredAsOneOrZeroAndAnyPositiveReadsTrue) {
  // 2 is neither of the values a linker writes, and it must still read as true.
  Preferences().SetInt("sound", 2);
  auto& sound = engine.Assets().Create<SharedValue<bool>>("Sound");
  Link<BoolPlayerPrefLinker>(sound, "sound");
  EXPECT_TRUE(sound.Value());
  engine.Step(0.02f);
  sound.SetValue(false);
  EXPECT_EQ(Preferences().GetInt("sound"), 0) << "a change reaches the store at once";
  sound.SetValue(true);
  EXPECT_EQ(Preferences().GetInt("sound"), 1);
}

TEST_F(PrefLinkerTest, ChangesAreFlushedOnPauseQuitAndDestroyAndComeBackNextLaunch) {
  auto& volume = engine.Assets().Create<SharedValue<float>>("Volume");
  auto& linker = Link<FloatPlayerPrefLinker>(volume, "volume");
  engine.Step(0.02f);
  volume.SetValue(0.5f);
  EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json")) << "not flushed on every change";
  engine.SetApplicationPaused(true);
  ASSERT_TRUE(std::filesystem::exists(folder / "PlayerPrefs.json"));
  // Set after the pause, so it takes the destruction of the linker to bring 0.75 into the file.
  volume.SetValue(0.75f);
  engine.DestroyImmediate(linker.Owner());

  // A second store reads the file itself and not the values held in memory.
  PlayerPrefs relaunched;
  relaunched.Open(folder / "PlayerPrefs.json");
  EXPECT_EQ(relaunched.GetFloat("volume"), 0.75f);
  volume.SetValue(0.1f);
  EXPECT_EQ(Preferences().GetFloat("volume"), 0.75f) << "a destroyed linker no longer writes";
}

TEST_F(PrefLinkerTest, LoadingTheCurrentValueRaisesNoChangeButStillOnLoaded) {
  Preferences().SetInt("level", 3);
  // The variable already holds the stored 3, so the load has nothing to change.
  auto& level = engine.Assets().Create<SharedValue<int>>("Level", 3);
  int changes = 0;
  level.OnChanged().Subscribe([&](const int&) { ++changes; }, false);
  Link<IntPlayerPrefLinker>(level, "level");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace yg
