// The screens the title opens (characters and lootbox, encyclopedia, settings), played on the
// game's content through pointer reports fed to the event system, as a player taps them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "platform/app_info/app_info.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui.h"
#include "progression/character_data.h"
#include "progression/character_data_database.h"
#include "progression/encyclopedia_entry.h"
#include "progression/encyclopedia_entry_shared_event.h"
#include "progression/entry_preview_ui.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kStart = "TitleCanvas/TitleScreen/BiomeSelection/Start";
constexpr const char* kCharacters = "CharactersCanvas/CharactersScreen";
constexpr const char* kEncyclopedia = "EncyclopediaCanvas/EncyclopediaScreen";
constexpr const char* kSettings = "SettingsCanvas/SettingsScreen";

// The game's content with the title loaded, as a launch shows it.
class Title {
 public:
  Title() {
    // The character records' lookup is process-wide: each launch starts from its own content.
    CharacterDataDatabase::InitializeOnLoad();
    const ContentErrors errors = LoadGameContent(engine, DefaultContentFolder());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
    GlobalRandom().Seed(1);
    engine.Scenes().LoadScene("Title");
    Seconds(0.3f);
  }

  void Seconds(float s) {
    for (float t = 0; t < s; t += kFrame) engine.Step(kFrame);
  }
  // Whether a player can tap `path` now: shown, taking hits and interactable.
  bool Tappable(const std::string& path) {
    Vector2 at;
    return scenarios::FindScreenPoint(engine, path, at);
  }
  // A tap on `path`, which must be tappable; then the panels have time to fade.
  void Tap(const std::string& path) {
    Vector2 at;
    ASSERT_TRUE(scenarios::FindScreenPoint(engine, path, at)) << path << " cannot be tapped";
    TapAt(at);
  }
  void TapAt(Vector2 at) {
    engine.GetInput().PointerDown(0, at);
    engine.GetInput().PointerUp(0, at);
    Seconds(0.5f);
  }
  Vector2 CentreOf(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect->RootCanvas()->CanvasToScreen(rect->WorldRect()).Center();
  }
  SceneObject* Find(const std::string& path) {
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i)
      if (SceneObject* o = engine.Scenes().GetSceneAt(i).Find(path)) return o;
    return nullptr;
  }
  std::string TextOf(const std::string& path) {
    SceneObject* o = Find(path);
    Text* text = o ? o->GetComponent<Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->GetText() : std::string();
  }
  template <typename T>
  T& Asset(const std::string& id) {
    T* a = engine.Assets().Find<T>(id);
    EXPECT_NE(a, nullptr) << id;
    return *a;
  }
  // The tile of the encyclopedia list `page` ("Enemies" ...) showing `entry`.
  SceneObject* Tile(const std::string& page, const std::string& entry) {
    SceneObject* list = Find(std::string(kEncyclopedia) + "/Pages/" + page + "Page/List");
    if (!list) return nullptr;
    for (const auto& child : list->Children()) {
      if (child->IsDestroying()) continue;
      auto* tile = child->GetComponent<EntryPreviewUI>();
      if (tile && tile->entry && tile->entry->Name() == entry) return child.get();
    }
    return nullptr;
  }
  // The texts of the objects under the entry page's notes, in order: a revealed note's text, or
  // "needs N" for a hidden one.
  std::vector<std::string> Notes() {
    std::vector<std::string> notes;
    SceneObject* page = Find(std::string(kEncyclopedia) + "/EntryPage/Notes");
    if (!page) return notes;
    for (const auto& child : page->Children()) {
      if (child->IsDestroying()) continue;
      if (SceneObject* number = child->Find("Group/Number"))
        notes.push_back("needs " + number->GetComponent<Text>()->GetText());
      else if (Text* text = child->GetComponent<Text>())
        notes.push_back(text->GetText());
    }
    return notes;
  }

  // The warnings and errors logged, for failure messages.
  std::string Problems() const {
    std::string text;
    for (const LogEntry& e : log.entries)
      if (e.level == LogLevel::Warning || e.level == LogLevel::Error) text += e.message + "\n";
    return text;
  }

  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
};

// Preferences kept in a data folder for the length of a test, as `yggrun play` keeps them.
class KeptPreferences {
 public:
  KeptPreferences() { EXPECT_EQ(Preferences().Open(folder / std::string(PlayerPrefs::kFileName)), ""); }
  ~KeptPreferences() { Preferences().Close(); }
  // Another launch: the store is read again from its file.
  void Restart() {
    Preferences().Close();
    EXPECT_EQ(Preferences().Open(folder / std::string(PlayerPrefs::kFileName)), "");
  }
  testing::TempDataFolder folder;
};

struct ScreenCase {
  const char* name;
  const char* button;
  const char* screen;
};

class TitleScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TitleScreens, OpenFromTheTitleAndGoBack) {
  const ScreenCase& c = GetParam();
  Title title;
  const std::string back = std::string(c.screen) + "/Back";
  ASSERT_TRUE(title.Tappable(kStart));
  EXPECT_FALSE(title.Tappable(back));

  title.Tap(c.button);
  EXPECT_TRUE(title.Tappable(back));
  EXPECT_FALSE(title.Tappable(kStart)) << "the title's controls stay behind the open screen";
  EXPECT_FALSE(title.Tappable(c.button));

  title.Tap(back);
  EXPECT_TRUE(title.Tappable(kStart));
  EXPECT_TRUE(title.Tappable(c.button));
  EXPECT_FALSE(title.Tappable(back));
  EXPECT_EQ(title.log.Count(LogLevel::Warning) + title.log.Count(LogLevel::Error), 0) << title.Problems();
}

INSTANTIATE_TEST_SUITE_P(
    Title, TitleScreens,
    ::testing::Values(ScreenCase{"Characters", "TitleCanvas/TitleScreen/Menu/Characters", kCharacters},
                      ScreenCase{"Encyclopedia", "TitleCanvas/TitleScreen/Menu/Encyclopedia", kEncyclopedia},
                      ScreenCase{"Settings", "TitleCanvas/TitleScreen/Menu/Settings", kSettings}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterScreenTest, ListsTheCharactersWithTheirLockAndRarity) {
  Title title;
  title.Tap("TitleCanvas/TitleScreen/Menu/Characters");
  const std::string list = std::string(kCharacters) + "/List/";
  for (auto [id, rarity, unlocked] : {std::tuple{"Sigrid", "Common", true}, {"Bjorn", "Rare", false},
                                      {"Freydis", "Rare", false}, {"Ragnar", "Legendary", false}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(title.TextOf(list + id + "/Name"), id);
    EXPECT_EQ(title.TextOf(list + id + "/Rarity"), rarity);
    EXPECT_EQ(title.Tappable(list + id), unlocked);
    // A locked character has an offer in the lootbox, an unlocked one none.
    const std::string offer = std::string(kCharacters) + "/Lootbox/Offers/" + id;
    EXPECT_EQ(title.Find(offer) && title.Find(offer)->ActiveInHierarchy(), !unlocked);
  }
  EXPECT_EQ(title.TextOf(std::string(kCharacters) + "/Chosen"), "Sigrid");
  // The tiers' chances, each in its chance's colour.
  EXPECT_EQ(title.TextOf(std::string(kCharacters) + "/Lootbox/Tiers/Rare/Chances"),
            "<color=#3d8ab5>Bjorn 15%</color>\n<color=#3d8ab5>Freydis 15%</color>");
}

// Banked gold buys the lootbox of a locked character: the lootbox reveals it, it is unlocked, its
// list entry takes taps at once and its offer is gone when the lootbox screen comes back.
TEST(CharacterScreenTest, ALootboxBoughtWithBankedGoldUnlocksItsCharacter) {
  KeptPreferences prefs;
  Title title;
  auto& gold = title.Asset<SharedValue<int>>("GoldBanked");
  gold.SetValue(200);
  title.Tap("TitleCanvas/TitleScreen/Menu/Characters");
  const std::string offers = std::string(kCharacters) + "/Lootbox/Offers/";
  EXPECT_EQ(title.TextOf(offers + "Bjorn/Price"), "150");
  EXPECT_FALSE(title.Tappable(offers + "Ragnar")) << "200 gold does not cover Ragnar's 400";

  title.Tap(offers + "Bjorn");
  EXPECT_EQ(gold.Value(), 50);
  // The purchase is on disk at once, not only when the title is left (a phone may end the game).
  {
    const std::string bytes = testing::TempDataFolder::Read(prefs.folder / "PlayerFile.sav");
    EXPECT_NE(bytes.find(R"("goldBanked")"), std::string::npos);
    EXPECT_NE(bytes.find(R"({\"value\":50})"), std::string::npos) << "the gold left";
    EXPECT_NE(bytes.find(R"({\"unlocked\":[1,1,0,0]})"), std::string::npos) << "Bjorn unlocked";
  }
  ASSERT_NE(CharacterDataDatabase::GetData("Bjorn"), nullptr);
  EXPECT_FALSE(CharacterDataDatabase::GetData("Bjorn")->Locked());
  EXPECT_TRUE(title.Tappable(std::string(kCharacters) + "/List/Bjorn")) << "the entry refreshes with the unlock";
  const std::string reveal = std::string(kCharacters) + "/Reveal";
  EXPECT_EQ(title.TextOf(reveal + "/Name"), "Bjorn Bear-Hide");
  EXPECT_EQ(title.TextOf(reveal + "/Rarity"), "Rare");
  EXPECT_EQ(title.Find(reveal + "/Frame/Picture")->GetComponent<Image>()->sprite, "cards/Bjorn");
  EXPECT_FALSE(title.Tappable(offers + "Freydis")) << "the lootbox waits behind its reveal";

  title.Tap(reveal + "/Ok");
  EXPECT_FALSE(title.Find(offers + "Bjorn")->ActiveInHierarchy()) << "the bought offer is hidden";
  EXPECT_FALSE(title.Tappable(offers + "Freydis")) << "50 gold left covers no other lootbox";
  ASSERT_TRUE(title.Find(offers + "Freydis")->ActiveInHierarchy());

  // Whatever lets a purchase through without the gold, it takes nothing and unlocks nothing.
  title.Find(offers + "Freydis")->GetComponent<Button>()->SetInteractable(true);
  title.Tap(offers + "Freydis");
  EXPECT_EQ(gold.Value(), 50);
  EXPECT_TRUE(CharacterDataDatabase::GetData("Freydis")->Locked());
  EXPECT_EQ(title.log.Count(LogLevel::Warning), 1) << title.Problems();
}

// The character chosen in the popup is the one the next run plays, and it is kept in the
// preferences; the unlock bought on the title is in the save the run loads when it starts.
TEST(CharacterScreenTest, TheChosenCharacterIsTheOneTheNextRunPlaysAndIsKept) {
  KeptPreferences prefs;
  {
    // An earlier launch banked the gold: it is in the save.
    Title title;
    title.Asset<SharedValue<int>>("GoldBanked").SetValue(150);
    title.engine.Quit();
  }
  {
    Title title;
    ASSERT_EQ(title.Asset<SharedValue<int>>("GoldBanked").Value(), 150) << "the title loads the save";
    title.Tap("TitleCanvas/TitleScreen/Menu/Characters");
    title.Tap(std::string(kCharacters) + "/Lootbox/Offers/Bjorn");
    title.Tap(std::string(kCharacters) + "/Reveal/Ok");

    title.Tap(std::string(kCharacters) + "/List/Bjorn");
    const std::string popup = std::string(kCharacters) + "/Popup";
    EXPECT_EQ(title.TextOf(popup + "/Name"), "Bjorn Bear-Hide");
    EXPECT_EQ(title.Asset<SharedValue<std::string>>("CurrentCharacter").Value(), "Sigrid") << "not before the choice";
    title.Tap(popup + "/Choose");
    EXPECT_EQ(title.Asset<SharedValue<std::string>>("CurrentCharacter").Value(), "Bjorn");
    EXPECT_EQ(title.TextOf(std::string(kCharacters) + "/Chosen"), "Bjorn");
    EXPECT_FALSE(title.Tappable(popup + "/Choose"));

    // The run starts from the title; its hero follows the chosen character.
    title.Tap(std::string(kCharacters) + "/Back");
    title.Tap(kStart);
    title.Seconds(2.0f);
    ASSERT_NE(title.engine.Scenes().GetSceneByName("Game"), nullptr);
    EXPECT_EQ(title.engine.Scenes().GetSceneByName("Title"), nullptr);
    // Bjorn starts with his Troll Hide (Sigrid with her Mead), and his health follows his formula.
    auto& held = title.Asset<SharedCollection>("HeldItems");
    EXPECT_TRUE(held.Contains("TrollHide"));
    EXPECT_FALSE(held.Contains("Mead"));
    const int level = title.Asset<SharedValue<int>>("PlayerLevel").Value();
    EXPECT_EQ(title.Asset<SharedValue<int>>("PlayerMaxHealth").Value(), 120 + 4 * level + 10) << "with the hide's +10";
    // The run loaded the save when it started: the title saved the purchase when it was left.
    EXPECT_FALSE(CharacterDataDatabase::GetData("Bjorn")->Locked());
    EXPECT_EQ(title.Asset<SharedValue<int>>("GoldBanked").Value(), 0);
    EXPECT_EQ(title.log.Count(LogLevel::Error), 0) << title.Problems();
    title.engine.Quit();
  }
  prefs.Restart();
  EXPECT_EQ(Preferences().GetString("CurrentCharacter"), "Bjorn");
  Title again;
  EXPECT_EQ(again.Asset<SharedValue<std::string>>("CurrentCharacter").Value(), "Bjorn");
  EXPECT_FALSE(CharacterDataDatabase::GetData("Bjorn")->Locked());
  EXPECT_EQ(again.log.Count(LogLevel::Error), 0) << again.Problems();
}

TEST(SettingsScreenTest, LanguageAndVolumesAreKeptInThePreferencesAcrossARestart) {
  KeptPreferences prefs;
  {
    Title title;
    EXPECT_EQ(title.TextOf("TitleCanvas/TitleScreen/Menu/Characters/Label"), "Characters");
    title.Tap("TitleCanvas/TitleScreen/Menu/Settings");
    const std::string music = std::string(kSettings) + "/Music";
    EXPECT_EQ(title.TextOf(music + "/Value"), "80%");
    EXPECT_EQ(title.TextOf(std::string(kSettings) + "/Quality/Name"), "Medium");

    title.Tap(std::string(kSettings) + "/Language/Norsk");
    title.Tap(music + "/Down");
    title.Tap(music + "/Down");
    title.Tap(std::string(kSettings) + "/Effects/Up");
    title.Tap(std::string(kSettings) + "/Effects/Up");
    title.Tap(std::string(kSettings) + "/Effects/Up");
    title.Tap(std::string(kSettings) + "/Quality/Up");
    EXPECT_EQ(title.TextOf(music + "/Value"), "60%");
    EXPECT_EQ(title.TextOf(std::string(kSettings) + "/Effects/Value"), "100%") << "a volume stops at its maximum";
    EXPECT_EQ(title.TextOf(std::string(kSettings) + "/Quality/Name"), "Høy");
    EXPECT_EQ(title.TextOf(std::string(kSettings) + "/Language/Current"), "Norsk");
    float mixed = 0;
    ASSERT_TRUE(title.Asset<AudioMixer>("MainMixer").GetFloat("MusicVolume", mixed));
    EXPECT_FLOAT_EQ(mixed, 0.6f) << "the mixer follows the music volume";

    title.Tap(std::string(kSettings) + "/Back");
    // The title's own texts follow the language.
    EXPECT_EQ(title.TextOf("TitleCanvas/TitleScreen/Menu/Characters/Label"), "Helter");
    EXPECT_EQ(title.TextOf("TitleCanvas/TitleScreen/BiomeSelection/EnergyLabel"), "Energi");
    title.engine.Quit();
  }
  prefs.Restart();
  EXPECT_EQ(Preferences().GetString("Language"), "Norsk");
  EXPECT_FLOAT_EQ(Preferences().GetFloat("MusicVolume"), 0.6f);
  EXPECT_FLOAT_EQ(Preferences().GetFloat("EffectsVolume"), 1.0f);
  EXPECT_EQ(Preferences().GetInt("Quality"), 2);

  Title again;
  EXPECT_EQ(again.engine.Texts().Language(), "Norsk");
  EXPECT_EQ(again.TextOf("TitleCanvas/TitleScreen/Menu/Settings/Label"), "Innstillinger");
  again.Tap("TitleCanvas/TitleScreen/Menu/Settings");
  EXPECT_EQ(again.TextOf(std::string(kSettings) + "/Music/Value"), "60%");
  EXPECT_EQ(again.TextOf(std::string(kSettings) + "/Quality/Name"), "Høy");
}

// Progress made in play opens an entry's notes: the page shows what is revealed and, for each
// hidden note, how much progress it still needs.
TEST(EncyclopediaScreenTest, AnEntryPageOpensANoteOnceProgressPassesItsThreshold) {
  Title title;
  title.Tap("TitleCanvas/TitleScreen/Menu/Encyclopedia");
  title.Tap(std::string(kEncyclopedia) + "/TabBar/EnemiesTab");
  auto& draugr = title.Asset<EncyclopediaEntry>("EntryDraugrKind");  // threshold 3, two notes
  draugr.AddProgress(2);
  SceneObject* tile = title.Tile("Enemies", "EntryDraugrKind");
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->Find("Lock")->ActiveInHierarchy()) << "a hidden entry is marked as locked";

  const Vector2 at = title.CentreOf(*tile);
  title.TapAt(at);
  EXPECT_EQ(title.TextOf(std::string(kEncyclopedia) + "/EntryPage/Title"), draugr.EntryTitle());
  EXPECT_EQ(title.Notes(), (std::vector<std::string>{"needs 1", "needs 4"}));

  title.Tap(std::string(kEncyclopedia) + "/EntryPage/Close");
  draugr.AddProgress(1);
  title.TapAt(at);
  const std::vector<std::string> notes = title.Notes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0], draugr.EntryTexts()[0].Text(&title.engine));
  EXPECT_NE(notes[0], "WIP");
  EXPECT_EQ(notes[1], "needs 3");

  // Back on the list (rebuilt when the encyclopedia opens again), the entry is no longer locked.
  title.Tap(std::string(kEncyclopedia) + "/EntryPage/Close");
  title.Tap(std::string(kEncyclopedia) + "/Back");
  title.Tap("TitleCanvas/TitleScreen/Menu/Encyclopedia");
  title.Tap(std::string(kEncyclopedia) + "/TabBar/EnemiesTab");
  tile = title.Tile("Enemies", "EntryDraugrKind");
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(tile->Find("Lock")->ActiveInHierarchy());
  EXPECT_EQ(title.log.Count(LogLevel::Warning) + title.log.Count(LogLevel::Error), 0) << title.Problems();
}

TEST(EncyclopediaScreenTest, AnUnlockedEntryIsAnnouncedUntilDismissed) {
  Title title;
  const std::string notice = "EntryNoticeCanvas/EntryNotice";
  EXPECT_FALSE(title.Tappable(notice + "/Ok"));
  auto& troll = title.Asset<EncyclopediaEntry>("EntryTrollKind");
  title.Asset<EncyclopediaEntrySharedEvent>("EntryUnlocked").RaiseEntry(&troll);
  title.Seconds(0.5f);
  EXPECT_EQ(title.TextOf(notice + "/Name"), troll.EntryTitle());
  title.Tap(notice + "/Ok");
  EXPECT_FALSE(title.Tappable(notice + "/Ok"));
  EXPECT_TRUE(title.Tappable(kStart));

  // Back at the title after a run (another load of the scene): the troll is not new any more,
  // while an entry unlocked in the meantime is announced, once.
  auto reload = [&] {
    title.engine.Scenes().LoadScene("Game");
    title.Seconds(0.3f);
    title.engine.Scenes().LoadScene("Title");
    title.Seconds(0.5f);
  };
  reload();
  auto& sigrid = title.Asset<EncyclopediaEntry>("EntrySigrid");
  ASSERT_TRUE(title.Tappable(notice + "/Ok"));
  EXPECT_EQ(title.TextOf(notice + "/Name"), sigrid.EntryTitle()) << "the first run opened the character's entry";
  title.Tap(notice + "/Ok");
  reload();
  EXPECT_FALSE(title.Tappable(notice + "/Ok")) << "an entry announced once is not announced again";
  auto& draugr = title.Asset<EncyclopediaEntry>("EntryDraugrKind");
  title.engine.Scenes().LoadScene("Game");
  title.Seconds(0.3f);
  title.Asset<EncyclopediaEntrySharedEvent>("EntryUnlocked").RaiseEntry(&draugr);
  title.engine.Scenes().LoadScene("Title");
  title.Seconds(0.5f);
  EXPECT_TRUE(title.Tappable(notice + "/Ok"));
  EXPECT_EQ(title.TextOf(notice + "/Name"), draugr.EntryTitle());
  title.Tap(notice + "/Ok");
  reload();
  EXPECT_FALSE(title.Tappable(notice + "/Ok"));
}

}  // namespace
}  // namespace yg
