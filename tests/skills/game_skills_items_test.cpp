// Every skill and item of the game's content does what its text says, on the hero of the game
// scene (alone: its first level is unloaded, so no battle starts) and on foes placed beside it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/scenarios/game_content.h"
#include "combat/battle_mover.h"
#include "combat/damager.h"
#include "combat/health.h"
#include "combat/level.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/character_data_database.h"
#include "progression/int_loot.h"
#include "skills/inventory_action.h"
#include "skills/statusable.h"

namespace yg {
namespace {

constexpr float kHeroFrame = 1.0f / 30.0f;

class ContentHero {
 public:
  explicit ContentHero(const char* character = "Sigrid") {
    CharacterDataDatabase::InitializeOnLoad();
    const ContentErrors errors = LoadGameContent(engine, DefaultContentFolder());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
    Asset<SharedValue<std::string>>("CurrentCharacter").SetValue(character);
    GlobalRandom().Seed(1);
    engine.Scenes().LoadScene("Game");
    Seconds(0.2f);
    for (int i = engine.Scenes().SceneCount() - 1; i >= 0; --i) {
      Scene& scene = engine.Scenes().GetSceneAt(i);
      if (scene.Name() != "Game" && scene.Name() != "Hud") engine.Scenes().UnloadSceneAsync(scene);
    }
    Seconds(0.1f);
    game = engine.Scenes().GetSceneByName("Game");
    hero = game->Find("Hero");
    if (!hero) throw std::runtime_error("no hero");
    engine.Scenes().SetActiveScene(*game);
    // Sigrid's starting mead would heal in every room.
    Asset<InventoryAction>("Inventory").Remove("Mead");
    Int("PlayerHealth").SetValue(50);
    Seconds(0.1f);
  }
  ~ContentHero() { CharacterDataDatabase::InitializeOnLoad(); }

  void Seconds(float s) {
    for (float t = 0; t < s; t += kHeroFrame) engine.Step(kHeroFrame);
  }
  template <typename T>
  T& Asset(const std::string& id) {
    T* a = engine.Assets().Find<T>(id);
    if (!a) throw std::runtime_error("no asset " + id);
    return *a;
  }
  SharedValue<int>& Int(const std::string& id) { return Asset<SharedValue<int>>(id); }
  int Sword() { return hero->Find("Sword")->GetComponent<Damager>()->DamageAmount(); }
  void Give(const std::string& item, int copies) {
    for (int i = 0; i < copies; ++i) Asset<InventoryAction>("Inventory").Add(item);
    engine.Step(kHeroFrame);
  }
  // The hero walks into a new room: what items do in every room happens.
  void EnterRoom() {
    Asset<SharedEvent<Ref<SceneObject>>>("RoomEntered").Raise(Ref<SceneObject>());
    engine.Step(kHeroFrame);
  }
  // A foe of the game's content two steps in front of the hero, in reach of its skills.
  SceneObject& Foe(const char* kind = "Draugr") {
    const Template& t = Asset<Template>(kind);
    const Vector3 at = hero->GetTransform().Position() + Vector3(0, 0, 2);
    SceneObject& foe = engine.Instantiate(*t.Root(), at, Quaternion());
    Seconds(0.1f);
    return foe;
  }
  void UseSkill(const std::string& id) {
    Asset<SharedValue<std::string>>("EquippedSkill").SetValue(id);
    engine.Step(kHeroFrame);
    Asset<SharedEvent<>>("SkillPressed").Raise();
    engine.Step(kHeroFrame);
  }

  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  Scene* game = nullptr;
  SceneObject* hero = nullptr;
};

// One item's copies, the rooms walked after, and what its text promises of one number.
struct ContentItemCase {
  const char* item;
  int copies;
  int rooms;
  const char* number;  // a shared int, or "Sword" for the sword's damage
  int change;
};

class GameItems : public ::testing::TestWithParam<ContentItemCase> {};

TEST_P(GameItems, DoWhatTheirTextSays) {
  const ContentItemCase& c = GetParam();
  ContentHero game;
  auto read = [&] { return std::string(c.number) == "Sword" ? game.Sword() : game.Int(c.number).Value(); };
  const int before = read();
  game.Give(c.item, c.copies);
  for (int i = 0; i < c.rooms; ++i) game.EnterRoom();
  EXPECT_EQ(read() - before, c.change) << c.item << " x" << c.copies << ", " << c.rooms << " room(s)";
  EXPECT_EQ(game.log.Count(LogLevel::Warning) + game.log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Content, GameItems,
    ::testing::Values(ContentItemCase{"Whetstone", 2, 1, "Sword", 2},         // "Sword +1 per copy."
                      ContentItemCase{"DwarvenBlade", 2, 1, "Sword", 3},      // "Sword +3; one is enough."
                      ContentItemCase{"GungnirShard", 1, 1, "Sword", 5},      // "Sword +5"
                      ContentItemCase{"TrollHide", 3, 1, "PlayerMaxHealth", 30},  // "Maximum health +10 per copy."
                      ContentItemCase{"JotunnHeart", 1, 2, "PlayerMaxHealth", 25},
                      ContentItemCase{"Mead", 2, 3, "PlayerHealth", 18},      // "Heals 3 per copy in every room."
                      ContentItemCase{"IdunnApple", 1, 2, "PlayerHealth", 16},  // "Heals 8 in every room."
                      ContentItemCase{"Draupnir", 2, 3, "PlayerGold", 30},    // "5 gold per copy in every room."
                      ContentItemCase{"FafnirHoard", 1, 3, "PlayerGold", 40},  // "40 gold at once."
                      ContentItemCase{"IronRing", 3, 1, "PlayerDefense", 3},  // "Defense +1 per copy."
                      ContentItemCase{"ValkyrieCloak", 1, 1, "PlayerDefense", 3},
                      ContentItemCase{"RuneStone", 2, 2, "PlayerExperience", 20},  // "Experience in every room."
                      ContentItemCase{"FrostRune", 1, 1, "PlayerDefense", 1}),     // "Defense +1, ..."
    [](const ::testing::TestParamInfo<ContentItemCase>& info) { return std::string(info.param.item); });

TEST(GameItemsTogether, TheFrostRuneHasADefenseOfItsOwnAndNowAndThenAChillThatSlowsTheDash) {
  ContentHero game;
  const int defense = game.Int("PlayerDefense").Value();
  game.Give("IronRing", 2);
  game.Give("FrostRune", 1);
  EXPECT_EQ(game.Int("PlayerDefense").Value(), defense + 3) << "the rune's +1 beside the rings' +2";
  auto& statuses = *game.hero->GetComponent<Statusable>();
  auto& dash = game.Asset<SharedValue<float>>("DashSpeed");
  const float speed = dash.Value();
  int rooms = 0;
  while (!statuses.HasStatus("Chilled") && rooms < 60) {
    game.EnterRoom();
    ++rooms;
  }
  ASSERT_TRUE(statuses.HasStatus("Chilled")) << "a chance in four each room";
  EXPECT_FLOAT_EQ(dash.Value(), speed / 2) << "the chill slows the hero";
  game.Seconds(3.1f);
  EXPECT_FALSE(statuses.HasStatus("Chilled"));
  EXPECT_FLOAT_EQ(dash.Value(), speed);
  EXPECT_EQ(game.Int("PlayerDefense").Value(), defense + 3);
}

TEST(GameItemsTogether, HealsStopAtTheMaximumAtOnce) {
  ContentHero game;
  game.Int("PlayerHealth").SetValue(98);
  game.Give("IdunnApple", 1);
  game.EnterRoom();
  EXPECT_EQ(game.Int("PlayerHealth").Value(), 100);
  game.Int("PlayerHealth").SetValue(game.Int("PlayerHealth").Value() + 25);  // the merchant's potion
  EXPECT_EQ(game.Int("PlayerHealth").Value(), 100);
  game.Asset<IntLoot>("MysteryHeal").Take();
  EXPECT_EQ(game.Int("PlayerHealth").Value(), 100);
}

// A skill of the game's content used beside one foe, and what its text promises.
struct ContentSkillCase {
  const char* skill;
  std::function<void(ContentHero&, SceneObject& foe)> check;
};

class GameSkills : public ::testing::TestWithParam<ContentSkillCase> {};

TEST_P(GameSkills, DoWhatTheirTextSays) {
  ContentHero game;
  SceneObject& foe = game.Foe();
  GetParam().check(game, foe);
  EXPECT_EQ(game.log.Count(LogLevel::Warning) + game.log.Count(LogLevel::Error), 0);
}

Health& ContentHealthOf(SceneObject& o) { return *o.GetComponent<Health>(); }

INSTANTIATE_TEST_SUITE_P(
    Content, GameSkills,
    ::testing::Values(
        // "Thor's hammer falls on every foe in reach."
        ContentSkillCase{"Mjolnir",
                  [](ContentHero& g, SceneObject& foe) {
                    const int before = ContentHealthOf(foe).CurrentHealth();
                    g.UseSkill("Mjolnir");
                    g.Seconds(0.3f);
                    EXPECT_EQ(ContentHealthOf(foe).CurrentHealth(), std::max(0, before - 12));
                  }},
        // "The sun's shield: defense soars for a while."
        ContentSkillCase{"Svalinn",
                  [](ContentHero& g, SceneObject&) {
                    const int before = g.Int("PlayerDefense").Value();
                    g.UseSkill("Svalinn");
                    EXPECT_EQ(g.Int("PlayerDefense").Value(), before + 500);
                    g.Seconds(4.2f);
                    EXPECT_EQ(g.Int("PlayerDefense").Value(), before);
                  }},
        // "Fallen foes send healing orbs for a while."
        ContentSkillCase{"IdunnBlood",
                  [](ContentHero& g, SceneObject& foe) {
                    g.UseSkill("IdunnBlood");
                    ContentHealthOf(foe).Hurt(999);
                    g.engine.Step(kHeroFrame);
                    SceneObject* orb = g.game->Find("HealOrb");
                    ASSERT_NE(orb, nullptr);
                    EXPECT_EQ(g.Int("PlayerHealth").Value(), 50);
                    g.Seconds(0.6f);
                    EXPECT_LT(Vector3::Distance(orb->GetTransform().Position(), g.hero->GetTransform().Position()), 0.01f)
                        << "the orb flies to the hero";
                    EXPECT_EQ(g.Int("PlayerHealth").Value(), 55);
                    EXPECT_FALSE(orb->ActiveSelf());
                  }},
        // "Heals a little and ends every status."
        ContentSkillCase{"IdunnBreeze",
                  [](ContentHero& g, SceneObject&) {
                    auto& statuses = *g.hero->GetComponent<Statusable>();
                    statuses.AddStatus("Chilled", 30);
                    g.UseSkill("IdunnBreeze");
                    EXPECT_EQ(g.Int("PlayerHealth").Value(), 60);
                    EXPECT_EQ(statuses.ActiveCount(), 0u);
                    EXPECT_FLOAT_EQ(g.Asset<SharedValue<float>>("DashSpeed").Value(), 30.0f);
                  }},
        // "A drop of blood for a fury: sword and bow hit harder." A level gained in the fury keeps
        // its bonus on top and gives the sword back at the formula's value after.
        ContentSkillCase{"BersekerSoul",
                  [](ContentHero& g, SceneObject&) {
                    const int sword = g.Sword();
                    const int throws = g.Int("PlayerThrowDamage").Value();
                    g.UseSkill("BersekerSoul");
                    EXPECT_EQ(g.Int("PlayerHealth").Value(), 49);
                    EXPECT_EQ(g.Sword(), sword + 5);
                    EXPECT_EQ(g.Int("PlayerThrowDamage").Value(), throws + 5) << "what throws read";
                    g.Int("PlayerLevel").SetValue(g.Int("PlayerLevel").Value() + 1);
                    EXPECT_EQ(g.Sword(), sword + 5) << "a level gained in the fury keeps the bonus";
                    g.Seconds(4.2f);
                    EXPECT_EQ(g.Sword(), sword) << "and the sword comes back to the character's damage";
                    EXPECT_EQ(g.Int("PlayerThrowDamage").Value(), throws);
                  }},
        // "Finishes the badly wounded."
        ContentSkillCase{"DeathBlow",
                  [](ContentHero& g, SceneObject& foe) {
                    Health& health = ContentHealthOf(foe);
                    health.Hurt(health.CurrentHealth() - health.MaxHealth() / 4);
                    g.UseSkill("DeathBlow");
                    g.Seconds(0.6f);
                    EXPECT_FALSE(health.IsAlive());
                  }},
        // "Throws foes back to their first level."
        ContentSkillCase{"Curse",
                  [](ContentHero& g, SceneObject& foe) {
                    Level& level = *foe.GetComponent<Level>();
                    level.SetLevel(5);
                    g.UseSkill("Curse");
                    EXPECT_EQ(level.level.Value(), 1);
                  }},
        // "Hel's cold freezes foes in reach."
        ContentSkillCase{"HelheimBreath",
                  [](ContentHero& g, SceneObject& foe) {
                    g.UseSkill("HelheimBreath");
                    EXPECT_TRUE(foe.GetComponent<Statusable>()->HasStatus("Frozen"));
                    EXPECT_FALSE(foe.GetComponent<BattleMover>()->canTick);
                    g.Seconds(2.1f);
                    EXPECT_TRUE(foe.GetComponent<BattleMover>()->canTick);
                  }},
        // "The ancestors' strength: one level more." The maximum health items gave stays.
        ContentSkillCase{"VikingsSoul",
                  [](ContentHero& g, SceneObject&) {
                    g.Give("TrollHide", 1);
                    const int level = g.Int("PlayerLevel").Value();
                    const int maximum = g.Int("PlayerMaxHealth").Value();
                    g.UseSkill("VikingsSoul");
                    EXPECT_EQ(g.Int("PlayerLevel").Value(), level + 1);
                    EXPECT_EQ(g.Int("PlayerMaxHealth").Value(), maximum) << "the hide's ten kept";
                  }}),
    [](const ::testing::TestParamInfo<ContentSkillCase>& info) { return std::string(info.param.skill); });

// Experience levels the hero up once it reaches the cap, which grows with the level, and the
// character's stats follow (Bjorn: health 120 + 4 a level, sword 8 + 1); the HUD shows the level.
TEST(GameLevels, ExperienceLevelsTheHeroUpAndTheHudShowsIt) {
  ContentHero game("Bjorn");
  EXPECT_EQ(game.Int("PlayerLevelCap").Value(), 50);
  const int maximum = game.Int("PlayerMaxHealth").Value();
  const int sword = game.Sword();
  game.Int("PlayerExperience").SetValue(60);
  EXPECT_EQ(game.Int("PlayerLevel").Value(), 2);
  EXPECT_EQ(game.Int("PlayerExperience").Value(), 0) << "60 less the cap of level 2 (75), never below 0";
  EXPECT_EQ(game.Int("PlayerLevelCap").Value(), 75);
  EXPECT_EQ(game.Int("PlayerMaxHealth").Value(), maximum + 4);
  EXPECT_EQ(game.Sword(), sword + 1);
  game.Int("PlayerExperience").SetValue(200);  // two levels, paying the caps of levels 3 (100) and 4
  EXPECT_EQ(game.Int("PlayerLevel").Value(), 4);
  EXPECT_EQ(game.Int("PlayerExperience").Value(), 0);
  game.Asset<IntLoot>("RuneShard").Take();
  EXPECT_EQ(game.Int("PlayerExperience").Value(), 10);
  game.Seconds(0.1f);
  Scene* hud = game.engine.Scenes().GetSceneByName("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->Find("HudCanvas/HealthBar/LevelText")->GetComponent<Text>()->GetText(), "Lv 4");
}

}  // namespace
}  // namespace yg
