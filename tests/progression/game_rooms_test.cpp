// The merchant room, a mystery room and the character binding as the game's content authors
// them, played through taps on the interface.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/character_data_database.h"
#include "progression/context_choice_ui.h"
#include "progression/health_shop_slot.h"
#include "progression/item_shop_slot.h"
#include "progression/shop_buy_popup.h"
#include "progression/skill_shop_slot.h"
#include "skills/runtime_inventory.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// Each test builds its own room, so gold, health and purchases start afresh. The engine loads the
// game's authored content, and the helpers throw on a missing asset or object so that a test stops
// with its name instead of using a null pointer.
struct GameRoom {
  GameRoom() {
    // A static call, tied to no engine, so it is made before the content loads and again when the
    // room goes, keeping one test's characters from the next.
    CharacterDataDatabase::InitializeOnLoad();
    EXPECT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
    // Without replay the list holds just the ids raised from here on, in order and with repeats,
    // so an empty list means nothing was given.
    items = Value<SharedEvent<std::string>>("ItemAdded").Subscribe([this](const std::string& id) { added.push_back(id); },
                                                                  /*replay=*/false);
  }
  ~GameRoom() { CharacterDataDatabase::InitializeOnLoad(); }
  template <typename T>
  T& Value(const char* id) {
    T* asset = engine.Assets().Find<T>(id);
    if (!asset) throw std::runtime_error(std::string("no asset ") + id);
    return *asset;
  }
  SharedValue<int>& Int(const char* id) { return Value<SharedValue<int>>(id); }
  // Three frames of a thirtieth of a second pass before a test reads the scene, since slots draw
  // their offers and linkers write their values as the scene runs.
  void Open(const char* scene) {
    engine.Scenes().LoadScene(scene);
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 30.0f);
  }
  // The scene must have been opened first; a wrong path throws with the path in the message.
  SceneObject& Object(const char* scene, const std::string& path) {
    SceneObject* o = engine.Scenes().GetSceneByName(scene)->Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // A finger's tap on the middle of an interface object, then a frame.
  void Tap(SceneObject& object) {
    // Elements is called for its effect and its result dropped. It comes before WorldRect so that
    // the tap lands on the layout as it stands now.
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    canvas->Elements();
    const Rect r = canvas->CanvasToScreen(object.GetComponent<RectTransform>()->WorldRect());
    // Press and release both go in before the one step, at the same point and with the same
    // pointer id, so a single frame sees a whole click.
    engine.GetInput().PointerDown(-1, r.Center());
    engine.GetInput().PointerUp(-1, r.Center());
    engine.Step(1.0f / 30.0f);
  }

  Engine engine;
  CaptureSink log;
  // Declared after the engine and the log because it needs both, and so destroyed before either of
  // them.
  ScopedSink attached{engine.Log(), log};
  std::vector<std::string> added;
  CallbackId items = 0;
};

// The three purchases draw on one purse, so each expected amount builds on the purchase before.
// Prices are random within their spread, hence they are read from the slots and never written as
// fixed numbers.
TEST(GameMerchant, SellsASkillItemsAndHealthAtTheirOwnPricesAndRefusesWhatTheGoldMisses) {
  GameRoom room;
  room.Open("Merchant1");
  auto slot = [&](const char* name) -> SceneObject& { return room.Object("Merchant1", std::string("Canvas/") + name); };
  const SkillShopSlot& skill = *slot("SkillSlot").GetComponent<SkillShopSlot>();
  const ItemShopSlot& item = *slot("ItemSlot1").GetComponent<ItemShopSlot>();
  HealthShopSlot& health = *slot("HealthSlot").GetComponent<HealthShopSlot>();
  ShopBuyPopup& popup = *room.Object("Merchant1", "Canvas/Popup").GetComponent<ShopBuyPopup>();
  SceneObject& confirm = room.Object("Merchant1", "Canvas/Popup/Confirm");
  // The authored spreads: skills 60 +-10, items 35 +-8, health 25 +-5.
  EXPECT_THAT(skill.shopSkill.price, ::testing::AllOf(::testing::Ge(50), ::testing::Le(70)));
  EXPECT_THAT(item.shopItem.price, ::testing::AllOf(::testing::Ge(27), ::testing::Le(43)));
  EXPECT_THAT(health.price, ::testing::AllOf(::testing::Ge(20), ::testing::Le(30)));
  // These two stop the test on failure, because the pointers are followed below.
  ASSERT_NE(skill.shopSkill.skill, nullptr);
  ASSERT_NE(item.shopItem.item, nullptr);

  // One gold short: the offer shows locked and nothing buys it.
  room.Int("PlayerGold").SetValue(item.shopItem.price - 1);
  room.Tap(slot("ItemSlot1"));
  EXPECT_EQ(room.Object("Merchant1", "Canvas/Popup/Price").GetComponent<Text>()->GetText(), std::to_string(item.shopItem.price));
  EXPECT_TRUE(popup.Locked());
  EXPECT_LT(confirm.GetComponent<Image>()->GetColor().a, 1.0f) << "the lock dims the button";
  room.Tap(confirm);
  popup.Confirm();  // wiring that would skip the lock
  EXPECT_EQ(room.Int("PlayerGold").Value(), item.shopItem.price - 1);
  EXPECT_TRUE(room.added.empty());
  EXPECT_TRUE(slot("ItemSlot1").ActiveSelf());
  // Just the start of the message is checked, as the item on offer is drawn at random.
  EXPECT_TRUE(room.log.Contains(LogLevel::Warning, "Not enough gold to buy"));

  // Enough for all three at their dearest: 70 + 43 + 30 = 143.
  room.Int("PlayerGold").SetValue(300);
  const std::string skillId = skill.shopSkill.skill->ID();
  const int skillPrice = skill.shopSkill.price;
  room.Tap(slot("SkillSlot"));
  // The lock belongs to the offer, so opening an affordable one lifts the lock left by the refused
  // item.
  EXPECT_FALSE(popup.Locked());
  room.Tap(confirm);
  EXPECT_EQ(room.Value<SharedValue<std::string>>("EquippedSkill").Value(), skillId);
  EXPECT_EQ(room.Int("PlayerGold").Value(), 300 - skillPrice);
  EXPECT_FALSE(slot("SkillSlot").ActiveSelf());

  const std::string itemId = item.shopItem.item->ID();
  room.Tap(slot("ItemSlot1"));
  room.Tap(confirm);
  // Exactly one id: neither the refused attempt nor the skill purchase raised the event.
  EXPECT_THAT(room.added, ElementsAre(itemId));
  EXPECT_EQ(room.Int("PlayerGold").Value(), 300 - skillPrice - item.shopItem.price);

  room.Int("PlayerHealth").SetValue(40);
  // Copied before buying, since the purchase raises the slot's own price; the gold must fall by
  // the old one.
  const int healthPrice = health.price;
  const int gold = room.Int("PlayerGold").Value();
  room.Tap(slot("HealthSlot"));
  room.Tap(confirm);
  EXPECT_EQ(room.Int("PlayerHealth").Value(), 40 + health.healthGain);
  EXPECT_EQ(room.Int("PlayerGold").Value(), gold - healthPrice);
  EXPECT_EQ(health.price, healthPrice + health.priceAugmentation) << "health sells again, dearer";
  EXPECT_TRUE(slot("HealthSlot").ActiveSelf());
}

// The shrine's three buttons, each in a room of its own: heal, a cut for a whetstone, gold for
// a cut. A room pays once: its buttons hide after the choice.
TEST(GameMystery, EachOfTheShrinesThreeButtonsRaisesItsConsequences) {
  // The button's index and the gold, health and items expected after pressing it.
  struct Case {
    int button;
    int gold, health;
    std::vector<std::string> items;
  };
  // From 10 gold and 50 health: the first button heals 20, the second costs 15 health for a
  // Whetstone, the third costs 15 health for 40 gold.
  for (const Case& c : {Case{0, 10, 70, {}}, Case{1, 10, 35, {"Whetstone"}}, Case{2, 50, 35, {}}}) {
    GameRoom room;
    // A maximum of 100 leaves room for the heal from 50 to 70.
    room.Int("PlayerMaxHealth").SetValue(100);
    room.Int("PlayerHealth").SetValue(50);
    room.Int("PlayerGold").SetValue(10);
    room.Open("Mystery1");
    SceneObject& buttons = room.Object("Mystery1", "Canvas/Panel/Buttons");
    ASSERT_EQ(buttons.Children().size(), 3u);
    EXPECT_EQ(room.Object("Mystery1", "Canvas/Panel/Title").GetComponent<Text>()->GetText(), "A shrine to Odin");
    SceneObject& pressed = *buttons.Children()[static_cast<size_t>(c.button)];
    // The next button round, so the last one wraps to the first: (2 + 1) % 3 = 0.
    SceneObject& other = *buttons.Children()[static_cast<size_t>((c.button + 1) % 3)];
    room.Tap(pressed);
    EXPECT_EQ(room.Int("PlayerGold").Value(), c.gold) << "button " << c.button;
    EXPECT_EQ(room.Int("PlayerHealth").Value(), c.health) << "button " << c.button;
    EXPECT_EQ(room.added, c.items) << "button " << c.button;
    EXPECT_FALSE(buttons.ActiveSelf());
    // The tap goes to the place where the hidden button stood, so a row that merely looked hidden
    // would still pay.
    room.Tap(other);
    EXPECT_EQ(room.Int("PlayerGold").Value(), c.gold) << "a second button pays nothing";
    EXPECT_EQ(room.Int("PlayerHealth").Value(), c.health);
  }
}

// The hero's linkers in the game scene follow the chosen character: maximum health, sword and
// throw damage at the hero's level, and the starting items (added, never taken back).
TEST(GameCharacters, ChoosingAnotherCharacterRerunsTheHerosLinkers) {
  GameRoom room;
  // Chosen before the scene opens, so the linkers find Freydis when they first run.
  room.Value<SharedValue<std::string>>("CurrentCharacter").SetValue("Freydis");
  room.Open("Game");
  // Read, not assumed, because some of the stats grow with it: at level 1 the damage would be 14 +
  // 1 = 15.
  const int level = room.Int("PlayerLevel").Value();
  EXPECT_EQ(room.Int("PlayerMaxHealth").Value(), 80);
  EXPECT_EQ(room.Int("PlayerDamage").Value(), 14 + level);
  EXPECT_EQ(room.Int("PlayerThrowDamage").Value(), 9);
  const RuntimeInventory& inventory = *room.Object("Game", "Hero").GetComponent<RuntimeInventory>();
  EXPECT_THAT(inventory.ItemIDs(), ElementsAre("Whetstone"));
  // ItemIDs names an item once however many are held, so the amount is checked apart.
  EXPECT_EQ(inventory.Count("Whetstone"), 2);

  const int health = room.Int("PlayerHealth").Value();
  EXPECT_EQ(health, 80) << "the hero starts at the character's maximum, not above it";
  // No frame is stepped before the checks: the linkers must run inside SetValue. At level 1 the
  // maximum goes from 80 to 112, and health gains the same 32.
  room.Value<SharedValue<std::string>>("CurrentCharacter").SetValue("Ragnar");
  EXPECT_EQ(room.Int("PlayerMaxHealth").Value(), 110 + 2 * level);
  EXPECT_EQ(room.Int("PlayerHealth").Value(), health + (110 + 2 * level - 80)) << "a higher maximum adds the difference";
  EXPECT_EQ(room.Int("PlayerDamage").Value(), 12 + 2 * level);
  EXPECT_EQ(room.Int("PlayerThrowDamage").Value(), 12);
  EXPECT_THAT(inventory.ItemIDs(), ElementsAre("Whetstone", "IronRing", "Mead"));
  EXPECT_EQ(inventory.Count("Whetstone"), 2) << "the first character's items stay";

  // Again no step in between. From level 1 to 3 the damage goes from 14 to 18, while the starting
  // items must not be handed out again.
  room.Int("PlayerLevel").SetValue(level + 2);
  EXPECT_EQ(room.Int("PlayerDamage").Value(), 12 + 2 * (level + 2)) << "the stats follow the level";
  EXPECT_EQ(inventory.Count("Mead"), 1) << "a level change adds no items";
}

}  // namespace
}  // namespace yg
