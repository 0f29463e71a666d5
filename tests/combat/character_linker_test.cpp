/*
 * Checks that a hero's maximum health, damage, throw damage, starting items and sword model follow
 * the chosen character, and that the three stats also follow the level. The content is a JSON text
 * loaded into a real engine; the tests write shared values such as CurrentCharacter and
 * PlayerLevel, then read back what the linkers wrote to other shared values, the inventory and the
 * Hand object. Bonuses that others add to a stat must survive each recalculation. Two further
 * groups build their objects in code: one counts the heart pieces spawned for given hit points,
 * the other follows time scale and fixed step through a slow motion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/scenarios/game_content.h"
#include "combat/character_damage_throw_linker.h"
#include "combat/character_damager_linker.h"
#include "combat/character_health_linker.h"
#include "combat/character_item_linker.h"
#include "combat/character_sword_linker.h"
#include "combat/hearts.h"
#include "combat/instinct.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "skills/runtime_inventory.h"

namespace yg {
namespace {

// Two characters with their own formulas, starting items and swords, and a hero whose
// linkers follow the chosen character and the level.
constexpr const char* kHeroes = R"({
  "assets": [
    {"kind": "SharedValue<string>", "id": "CurrentCharacter", "initialValue": "Sigrid"},
    {"kind": "SharedValue<int>", "id": "PlayerLevel", "initialValue": 1},
    {"kind": "SharedValue<int>", "id": "PlayerMaxHealth", "initialValue": 0},
    {"kind": "SharedValue<int>", "id": "PlayerHealth", "initialValue": 0},
    {"kind": "SharedValue<int>", "id": "PlayerDamage", "initialValue": 0},
    {"kind": "SharedValue<int>", "id": "PlayerThrow", "initialValue": 0},
    {"kind": "FunctionAsset", "id": "SigridHealth", "functionType": "Math", "math": "8 + 2 * x"},
    {"kind": "FunctionAsset", "id": "SigridSword", "functionType": "Math", "math": "10 + x"},
    {"kind": "FunctionAsset", "id": "SigridThrow", "functionType": "Math", "math": "4.9"},
    {"kind": "FunctionAsset", "id": "BjornHealth", "functionType": "Math", "math": "12"},
    {"kind": "FunctionAsset", "id": "BjornSword", "functionType": "Math", "math": "14 + 2 * x"},
    {"kind": "FunctionAsset", "id": "BjornThrow", "functionType": "Math", "math": "-2.5"},
    {"kind": "Item", "id": "Mead", "ID": "Mead"},
    {"kind": "Item", "id": "Whetstone", "ID": "Whetstone"},
    {"kind": "ItemDatabase", "id": "Items", "database": ["Mead", "Whetstone"]},
    {"kind": "SharedEvent<string>", "id": "ItemAdded"},
    {"kind": "Character", "id": "Sigrid", "health": "SigridHealth", "damageAmount": "SigridSword",
     "damageThrow": "SigridThrow", "startItems": ["Mead"], "sword": "SigridBlade"},
    {"kind": "Character", "id": "Bjorn", "health": "BjornHealth", "damageAmount": "BjornSword",
     "damageThrow": "BjornThrow", "startItems": ["Whetstone", "Mead"], "sword": "BjornAxe"},
    {"kind": "Character", "id": "Plain", "health": "BjornHealth", "damageAmount": "BjornSword",
     "damageThrow": "BjornThrow"},
    {"kind": "CharacterDatabase", "id": "Characters", "database": ["Sigrid", "Bjorn", "Plain"]}
  ],
  "templates": [
    {"id": "SigridBlade", "root": {"name": "Blade", "position": [0, 1, 0]}},
    {"id": "BjornAxe", "root": {"name": "Axe", "position": [0, 2, 0]}}
  ],
  "scenes": [{"name": "Hero", "objects": [{"name": "Hero", "components": [
    {"kind": "RuntimeInventory", "database": "Items", "added": "ItemAdded"},
    {"kind": "CharacterHealthLinker", "database": "Characters", "character": "CurrentCharacter",
     "reference": "PlayerMaxHealth", "level": "PlayerLevel", "health": "PlayerHealth"},
    {"kind": "CharacterDamagerLinker", "database": "Characters", "character": "CurrentCharacter",
     "reference": "PlayerDamage", "level": "PlayerLevel"},
    {"kind": "CharacterDamageThrowLinker", "database": "Characters", "character": "CurrentCharacter",
     "reference": "PlayerThrow", "level": "PlayerLevel"},
    {"kind": "CharacterItemLinker", "database": "Characters", "character": "CurrentCharacter",
     "reference": {"object": "Hero", "component": "RuntimeInventory"}},
    {"kind": "CharacterSwordLinker", "database": "Characters", "character": "CurrentCharacter",
     "parent": "Hero/Hand"}],
    "children": [{"name": "Hand"}]}]}],
  "build": ["Hero"]
})";

// Each test starts as Sigrid at level 1 with her linkers already run, so the stats begin at 10
// health, 11 damage and 4 throw, with one Mead in the inventory.
struct ChosenCharacter : ::testing::Test {
  void SetUp() override {
    RegisterGameKinds(engine.Types());
    ContentLoader loader(engine);
    std::string errors;
    // Load errors are joined into one string so that a failure shows all of them. The fatal check
    // then ends SetUp, and gtest skips the test body, which would otherwise use a null hero.
    for (const auto& e : loader.LoadTexts({{"heroes.json", kHeroes}})) errors += Format(e) + "\n";
    ASSERT_EQ(errors, "");
    engine.Scenes().LoadScene("Hero");
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    // The sink is attached before SetUp runs, so anything logged while loading or in the first
    // frames fails the test, warnings included.
    for (const auto& e : log.entries) ADD_FAILURE() << e.message;
    hero = engine.Scenes().GetSceneByName("Hero")->Find("Hero");
  }
  // The result of Find is used unchecked, so the id must be one of the int values declared in
  // kHeroes.
  int Value(const char* id) { return engine.Assets().Find<SharedValue<int>>(id)->Value(); }
  void Set(const char* id, int v) { engine.Assets().Find<SharedValue<int>>(id)->SetValue(v); }
  // Runs one frame after the change, whereas Set runs none: the level tests read the stats
  // straight after Set, so those linkers have to react within SetValue itself.
  void Choose(const char* id) {
    engine.Assets().Find<SharedValue<std::string>>("CurrentCharacter")->SetValue(id);
    engine.Step(0.02f);
  }
  RuntimeInventory& Inventory() { return *hero->GetComponent<RuntimeInventory>(); }
  std::string Sword() {
    SceneObject* hand = hero->Find("Hand");
    std::string names;
    for (const auto& child : hand->Children()) names += child->Name() + "@" + std::to_string(child->GetTransform().LocalPosition().y) + ";";
    return names;
  }

  Engine engine;
  CaptureSink log;
  // Members are built in this order and destroyed in reverse, so the engine and the sink both
  // exist for as long as the attachment between them.
  ScopedSink attached{engine.Log(), log};
  SceneObject* hero = nullptr;
};

TEST_F(ChosenCharacter, ChoosingAnotherCharacterRerunsEveryLinker) {
  EXPECT_EQ(Value("PlayerMaxHealth"), 10);
  EXPECT_EQ(Value("PlayerHealth"), 10) << "from 0 to 10 heals by 10";
  EXPECT_EQ(Value("PlayerDamage"), 11);
  EXPECT_EQ(Value("PlayerThrow"), 4) << "truncated toward zero";
  EXPECT_THAT(Inventory().ItemIDs(), ::testing::ElementsAre("Mead"));
  EXPECT_EQ(Sword(), "Blade@1.000000;");

  // Below the maximum of 10, so the rise to 12 can be told apart from a full heal: 7 + 2 gives 9,
  // not 12.
  Set("PlayerHealth", 7);
  Choose("Bjorn");
  EXPECT_EQ(Value("PlayerMaxHealth"), 12);
  EXPECT_EQ(Value("PlayerHealth"), 9) << "the maximum rose by 2";
  EXPECT_EQ(Value("PlayerDamage"), 16);
  EXPECT_EQ(Value("PlayerThrow"), -2);
  // One Mead came from Sigrid and one from Bjorn's own starting items.
  EXPECT_EQ(Inventory().Count("Mead"), 2) << "the earlier character's items stay";
  EXPECT_EQ(Inventory().Count("Whetstone"), 1);
  EXPECT_EQ(Sword(), "Axe@2.000000;") << "the old model is gone, the new one placed as its template";

  Choose("Plain");
  EXPECT_EQ(Inventory().Count("Mead"), 2) << "no starting items add nothing";
  // This id is not in the character database. The stats keep their last values, here the 16 that
  // Plain shares with Bjorn through the same formula.
  Choose("Nobody");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Database ID doesnt exist: Nobody"));
  EXPECT_EQ(Value("PlayerDamage"), 16);
}

TEST_F(ChosenCharacter, ALevelChangeRerunsOnlyTheStatsAndALowerMaximumHealsNothing) {
  // Sigrid is already the current character. Choosing her again must not hand out her items a
  // second time, which the Mead count of 1 below confirms.
  Choose("Sigrid");
  Set("PlayerLevel", 2);
  // 8 + 2 * 2 is 12, and the hit points rise from 10 by the same 2.
  EXPECT_EQ(Value("PlayerMaxHealth"), 12);
  EXPECT_EQ(Value("PlayerHealth"), 12);
  EXPECT_EQ(Value("PlayerDamage"), 12);
  EXPECT_THAT(Inventory().ItemIDs(), ::testing::ElementsAre("Mead"));
  EXPECT_EQ(Inventory().Count("Mead"), 1) << "items follow the character, not the level";
  Set("PlayerHealth", 5);
  Set("PlayerLevel", 1);
  EXPECT_EQ(Value("PlayerMaxHealth"), 10);
  EXPECT_EQ(Value("PlayerHealth"), 5) << "12 to 10 leaves the hit points";
  Choose("Bjorn");
  Set("PlayerLevel", 3);
  // Bjorn's health formula is the constant 12, so his level cannot move it; the hit points went
  // from 5 to 7 when he was chosen.
  EXPECT_EQ(Value("PlayerMaxHealth"), 12);
  EXPECT_EQ(Value("PlayerHealth"), 7) << "10 to 12 once; the level change keeping 12 adds nothing";
}

// The formula's part and the bonus share one value, so a linker that simply wrote its formula's
// result would erase the bonus: level 3 would then leave 14 maximum health instead of 24.
TEST_F(ChosenCharacter, WhatOthersAddToAStatStaysOnTopOfEveryNewFormulaValue) {
  // An item's +10 maximum health and a skill's +5 sword and throws, on Sigrid at level 1.
  Set("PlayerMaxHealth", Value("PlayerMaxHealth") + 10);
  Set("PlayerDamage", Value("PlayerDamage") + 5);
  Set("PlayerThrow", Value("PlayerThrow") + 5);
  // Set after the maximum was raised, so the later 19 measures only the level change: 15 plus the
  // formula's step from 10 to 14.
  Set("PlayerHealth", 15);
  Set("PlayerLevel", 3);
  EXPECT_EQ(Value("PlayerMaxHealth"), 14 + 10);
  EXPECT_EQ(Value("PlayerHealth"), 19) << "the maximum rose by the formula's 4";
  EXPECT_EQ(Value("PlayerDamage"), 13 + 5);
  EXPECT_EQ(Value("PlayerThrow"), 4 + 5) << "a formula that stays the same keeps the bonus too";
  // The skill takes its bonus back: the formula's value is left, not 5 below it.
  Set("PlayerDamage", Value("PlayerDamage") - 5);
  // Damage stands at 18 - 5 = 13, exactly the level 3 formula, so going back to level 1 must land
  // on 11.
  Set("PlayerLevel", 1);
  EXPECT_EQ(Value("PlayerDamage"), 11);
  EXPECT_EQ(Value("PlayerMaxHealth"), 10 + 10);
  Choose("Bjorn");
  EXPECT_EQ(Value("PlayerMaxHealth"), 12 + 10) << "another character keeps the item's part too";
}

TEST(HeartsRow, OneHeartPerCutOfHitPointsPlusOneOfHalfPiecesFacingEachOther) {
  Engine engine;
  auto& piece = engine.Assets().Create<Template>("Piece");
  // The prototype is built outside any scene and then moved into the template, so root must not be
  // used afterwards.
  auto root = engine.CreateDetached("Piece");
  root->AddComponent<RectTransform>();
  root->AddComponent<Image>();
  piece.SetRoot(std::move(root));
  SceneObject& row = engine.CreateObject("Row");
  // The row stays inactive until its template is set, so Hearts never becomes active without one.
  row.SetActive(false);
  auto& hearts = row.AddComponent<Hearts>();
  hearts.heartTemplate = &piece;
  row.SetActive(true);
  struct Case {
    int health;
    int hearts;
  } cases[] = {{4, 3}, {5, 3}, {0, 1}, {1, 1}};
  // The expected counts fit health / 2 + 1 in whole numbers: 4 and 5 both give 3, while 0 and 1
  // both give 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    hearts.health = c.health;
    // Only instances is emptied here. The exact size check on hearts holds from case to case only
    // if SpawnAll starts that list afresh.
    hearts.instances.clear();
    hearts.SpawnAll();
    ASSERT_EQ(hearts.hearts.size(), static_cast<size_t>(c.hearts));
    EXPECT_EQ(hearts.hearts.front()->Name(), "Heart0");
    ASSERT_EQ(hearts.instances.size(), static_cast<size_t>(2 * c.hearts));
    // Pieces come in pairs, two per heart; the first of a pair fills clockwise and the second the
    // other way.
    EXPECT_TRUE(hearts.instances[0]->fillClockwise);
    EXPECT_FALSE(hearts.instances[1]->fillClockwise);
    EXPECT_FLOAT_EQ(hearts.instances[1]->FillAmount(), 0.5f);
    EXPECT_EQ(hearts.instances[1]->type, Image::Type::Filled);
  }
}

TEST(InstinctSlowMotion, TriggeringSlowsTimeForRealSecondsAndAZeroChanceNeverTriggers) {
  Engine engine;
  auto& instinct = engine.CreateObject("Hero").AddComponent<Instinct>();
  int started = 0, ended = 0;
  instinct.onStartInstinct.AddListener([&] { ++started; });
  instinct.onEndInstinct.AddListener([&] { ++ended; });
  instinct.chanceToTrigger = 0.0f;
  // A fixed seed makes the 50 draws the same on each run.
  GlobalRandom().Seed(3);
  for (int i = 0; i < 50; ++i) instinct.TryTrigger();
  EXPECT_EQ(started, 0) << "only a draw of exactly 0 would trigger";

  // Frames of a 30 fps front end: the slow motion lasts its real seconds, and the frames after it
  // run at full length again.
  constexpr float kFrame = 1.0f / 30.0f;
  engine.GetTime().fixedDeltaTime = 0.025f;
  instinct.chanceToTrigger = 100.0f;
  instinct.duration = 0.2f;
  instinct.TryTrigger();
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0.5f);
  EXPECT_FLOAT_EQ(engine.GetTime().fixedDeltaTime, 0.0125f) << "the fixed step slows with the time";
  // Three frames use up 0.1 s of the 0.2 s before the second trigger.
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.5f * kFrame);
  instinct.Trigger();
  // Five more frames make about 0.27 s since the first trigger but only 0.17 s since the second,
  // so an end here would mean the count was not restarted.
  for (int i = 0; i < 5; ++i) engine.Step(kFrame);
  EXPECT_EQ(ended, 0) << "a second trigger restarts the count";
  // Seven frames are about 0.23 s, clear of the rounding at exactly six. Counted in slowed time
  // they would be only 0.12 s and the end would not have come.
  for (int i = 0; i < 2; ++i) engine.Step(kFrame);
  EXPECT_EQ(ended, 1) << "0.2 s of real time after the last trigger";
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  // Also covers the second trigger: had it stored the already halved step as the normal one,
  // 0.0125 would come back here.
  EXPECT_FLOAT_EQ(engine.GetTime().fixedDeltaTime, 0.025f) << "the fixed step from before the instinct";
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, kFrame) << "later frames are not cut short";
}

// The hero dies in slow motion and the player leaves the end screen at once: the hero's scene
// goes while the instinct runs, and the title and the next run must not stay slowed.
TEST(InstinctSlowMotion, AnInstinctWhoseHeroGoesAwayPutsNormalSpeedBackWithoutRaisingItsEnd) {
  Engine engine;
  engine.GetTime().fixedDeltaTime = 0.025f;
  SceneObject& hero = engine.CreateObject("Hero");
  auto& instinct = hero.AddComponent<Instinct>();
  int ended = 0;
  instinct.onEndInstinct.AddListener([&] { ++ended; });
  engine.Step(0.1f);
  instinct.Trigger();
  engine.Step(0.1f);
  engine.Destroy(hero);
  // The removal is given a frame to take effect. Speed must return through the component going
  // away, since the count running out would have raised the end event.
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  EXPECT_FLOAT_EQ(engine.GetTime().fixedDeltaTime, 0.025f);
  EXPECT_EQ(ended, 0) << "its listeners may be going away with it";
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.1f);
}

}  // namespace
}  // namespace yg
