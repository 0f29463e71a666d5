/*
 * Plays purchases from offer to payment: tapping a slot puts its offer in the one shared popup,
 * which locks when the gold falls short, and confirming takes the gold and hands over the goods.
 * The popup holds one offer at a time, so a purchase is a slot tap followed by a confirmation, in
 * that order. Gold, health and the equipped skill are shared assets that the tests set beforehand
 * and read back afterwards. The merchant tests load a small scene from JSON, while the price and
 * stock tests build what they need in code on a bare engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/ui.h"
#include "progression/health_shop_slot.h"
#include "progression/item_giver_ui.h"
#include "progression/item_shop_slot.h"
#include "progression/random_item_ui.h"
#include "progression/shop.h"
#include "progression/skill_shop_slot.h"
#include "tests/progression/progression_fixture.h"

namespace yg {
namespace {

using progressiontest::ProgressionWorld;

// A merchant room: a skill at 30, an item at 20 and health at 20 rising by 5, one popup whose
// confirm button is locked when the gold falls short.
constexpr const char* kMerchant = R"({
  "assets": [
    {"kind": "SharedValue<int>", "id": "PlayerGold", "initialValue": 19},
    {"kind": "SharedValue<int>", "id": "PlayerHealth", "initialValue": 50},
    {"kind": "SharedValue<string>", "id": "EquippedSkill", "initialValue": ""},
    {"kind": "SharedConstant<string>", "id": "PlayerTag", "value": "Player"},
    {"kind": "VikingsSoul", "id": "VikingsSoul", "affectedTag": "PlayerTag", "skillName": "skill.viking",
     "icon": "icons/VikingsSoul"},
    {"kind": "SkillDatabase", "id": "Skills", "database": ["VikingsSoul"]},
    {"kind": "Item", "id": "Whetstone", "ID": "Whetstone", "itemName": "item.whetstone", "icon": "icons/Whetstone"},
    {"kind": "Item", "id": "Mead", "ID": "Mead", "itemName": "item.mead"},
    {"kind": "ItemDatabase", "id": "Items", "database": ["Whetstone"]},
    {"kind": "ItemDatabase", "id": "FreeItems", "database": ["Whetstone", "Mead"]},
    {"kind": "SharedEvent<string>", "id": "ItemAdded"},
    {"kind": "InventoryAction", "id": "Inventory", "database": "Items", "added": "ItemAdded"},
    {"kind": "LocalizationTable", "id": "English", "language": "English",
     "texts": {"skill.viking": "Vikings' Soul", "item.whetstone": "Whetstone", "shop.health": "Health potion",
               "shop.health.description": "Heals 10"}}
  ],
  "scenes": [{"name": "Merchant", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem"}]},
    {"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": [
      {"name": "SkillSlot", "components": [
        {"kind": "RectTransform", "anchoredPosition": [-300, 300], "sizeDelta": [200, 200]},
        {"kind": "Image"},
        {"kind": "Button", "onClick": [{"object": "Canvas/SkillSlot", "component": "SkillShopSlot", "call": "Click"}]},
        {"kind": "SkillShopSlot", "playerGold": "PlayerGold", "buyPopup": {"object": "Canvas/Popup", "component": "ShopBuyPopup"},
         "basePrice": 30, "database": "Skills", "skill": "EquippedSkill",
         "image": {"object": "Canvas/SkillSlot", "component": "Image"}}]},
      {"name": "ItemSlot", "components": [
        {"kind": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [200, 200]},
        {"kind": "Image"},
        {"kind": "Button", "onClick": [{"object": "Canvas/ItemSlot", "component": "ItemShopSlot", "call": "Click"}]},
        {"kind": "ItemShopSlot", "playerGold": "PlayerGold", "buyPopup": {"object": "Canvas/Popup", "component": "ShopBuyPopup"},
         "database": "Items", "playerInventory": "Inventory"}]},
      {"name": "HealthSlot", "components": [
        {"kind": "RectTransform", "anchoredPosition": [300, 300], "sizeDelta": [200, 200]},
        {"kind": "Image"},
        {"kind": "Button", "onClick": [{"object": "Canvas/HealthSlot", "component": "HealthShopSlot", "call": "Click"}]},
        {"kind": "HealthShopSlot", "playerGold": "PlayerGold", "buyPopup": {"object": "Canvas/Popup", "component": "ShopBuyPopup"},
         "playerHealth": "PlayerHealth", "healthGain": 10, "priceAugmentation": 5, "healthSlotSprite": "icons/Health",
         "title": {"text": "shop.health"}, "healthDescription": {"text": "shop.health.description"}}],
       "children": [{"name": "Price", "components": [{"kind": "RectTransform"}, {"kind": "Text", "raycastTarget": false}]}]},
      {"name": "Popup", "components": [
        {"kind": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [600, 400]},
        {"kind": "ShopBuyPopup", "ConfirmeButton": {"object": "Canvas/Popup/Confirm", "component": "LockedUI"},
         "nameText": {"object": "Canvas/Popup/Name", "component": "Text"},
         "priceText": {"object": "Canvas/Popup/Price", "component": "Text"}}],
       "children": [
        {"name": "Name", "components": [{"kind": "RectTransform", "anchoredPosition": [0, 150]},
                                         {"kind": "Text", "raycastTarget": false}]},
        {"name": "Price", "components": [{"kind": "RectTransform", "anchoredPosition": [0, 50]},
                                          {"kind": "Text", "raycastTarget": false}]},
        {"name": "Confirm", "components": [
          {"kind": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [300, 100]},
          {"kind": "Image"},
          {"kind": "Button", "onClick": [{"object": "Canvas/Popup", "component": "ShopBuyPopup", "call": "Confirm"}]},
          {"kind": "LockedUI", "images": [{"image": {"object": "Canvas/Popup/Confirm", "component": "Image"}, "lockedAlpha": 0.4}],
           "onLocked": [{"object": "Canvas/Popup/Confirm", "component": "BoolInverter", "call": "Invert"}]},
          {"kind": "BoolInverter",
           "onInverted": [{"object": "Canvas/Popup/Confirm", "component": "Button", "call": "SetInteractable"}]}]}]}]}]}],
  "build": ["Merchant"]
})";

// The scene is loaded anew for each test, so each starts with 19 gold, 50 health and no purchases.
// The taps use fixed positions, which must be changed together with the anchoredPosition values in
// the JSON.
struct MerchantRoom : ::testing::Test {
  void SetUp() override {
    world.Load(kMerchant, "Merchant");
    // Subscribed before the first tap, so the list records each item handed over, in order.
    added = world.Asset<SharedEvent<std::string>>("ItemAdded").Subscribe([this](const std::string& id) { items.push_back(id); });
  }
  void TapSkill() { world.Tap(-300, 300); }
  void TapItem() { world.Tap(0, 300); }
  void TapHealth() { world.Tap(300, 300); }
  // The button sits 100 below the popup's centre, itself 300 below the canvas centre, hence -400.
  void TapConfirm() { world.Tap(0, -400); }
  Text& PopupText(const char* child) { return *world.Object("Merchant", std::string("Canvas/Popup/") + child).GetComponent<Text>(); }
  ShopBuyPopup& Popup() { return *world.Object("Merchant", "Canvas/Popup").GetComponent<ShopBuyPopup>(); }
  Image& ConfirmImage() { return *world.Object("Merchant", "Canvas/Popup/Confirm").GetComponent<Image>(); }
  SceneObject& Slot(const char* name) { return world.Object("Merchant", std::string("Canvas/") + name); }

  ProgressionWorld world;
  SharedValue<int>& Gold() { return world.Asset<SharedValue<int>>("PlayerGold"); }
  std::vector<std::string> items;
  CallbackId added = 0;
};

// Gold starts one short of the price, which tests the lock on the button and the check in the
// purchase separately, then reaches the price exactly.
TEST_F(MerchantRoom, AnOfferTheGoldDoesNotCoverIsShownLockedAndConfirmingItAnywayTakesNothing) {
  TapItem();
  EXPECT_EQ(PopupText("Name").GetText(), "Whetstone");
  // The item slot's JSON sets no basePrice, so this is the slot's default of 20.
  EXPECT_EQ(PopupText("Price").GetText(), "20");
  EXPECT_TRUE(Popup().Locked()) << "19 gold, price 20";
  // The alpha is the lockedAlpha given for the image in the JSON.
  EXPECT_FLOAT_EQ(ConfirmImage().GetColor().a, 0.4f) << "the lock overlay shows";
  // LockedUI reports the lock as true, BoolInverter turns it into false, and SetInteractable
  // passes that to the button. Without the inverter a locked button would be the one that clicks.
  TapConfirm();
  EXPECT_EQ(Gold().Value(), 19) << "the locked button does not click";
  // Wiring that skips the lock (or a second confirmation) reaches the purchase itself.
  Popup().Confirm();
  EXPECT_EQ(Gold().Value(), 19);
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(Slot("ItemSlot").ActiveSelf());
  EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Not enough gold to buy Whetstone: price 20, gold 19; nothing bought"));

  // Exactly the price is enough: 20 gold buys at 20 and leaves 0.
  Gold().SetValue(20);
  TapItem();
  EXPECT_FALSE(Popup().Locked());
  EXPECT_FLOAT_EQ(ConfirmImage().GetColor().a, 1.0f);
  TapConfirm();
  EXPECT_EQ(Gold().Value(), 0);
  EXPECT_THAT(items, ::testing::ElementsAre("Whetstone"));
  EXPECT_FALSE(Slot("ItemSlot").ActiveSelf()) << "a bought item slot goes away";
  Popup().Confirm();
  EXPECT_THAT(items, ::testing::ElementsAre("Whetstone")) << "confirming twice buys once: the gold is gone";
}

// The 100 gold goes 100, 70, 50, 25: the skill at 30, then health at 20 and at 25. Health goes
// from 50 to 70 in two gains of 10.
TEST_F(MerchantRoom, ASkillReplacesTheEquippedOneAndHealthSellsAgainAtARisingPrice) {
  Gold().SetValue(100);
  // The database holds just this skill, so equipping it first makes the purchase a repeat; the
  // gold alone shows that it went through.
  world.Asset<SharedValue<std::string>>("EquippedSkill").SetValue("VikingsSoul");
  TapSkill();
  EXPECT_EQ(PopupText("Name").GetText(), "Vikings' Soul");
  TapConfirm();
  EXPECT_EQ(world.Asset<SharedValue<std::string>>("EquippedSkill").Value(), "VikingsSoul");
  EXPECT_EQ(Gold().Value(), 70) << "the same skill again is paid for all the same";
  EXPECT_FALSE(Slot("SkillSlot").ActiveSelf());

  TapHealth();
  // The title key translates to "Health potion", so the two sources can be told apart here.
  EXPECT_EQ(PopupText("Name").GetText(), "Health") << "the literal name, not the localized title";
  TapConfirm();
  // The slot has to be tapped again, because a confirmed popup has nothing left to sell.
  TapHealth();
  TapConfirm();
  EXPECT_EQ(Gold().Value(), 70 - 20 - 25);
  EXPECT_EQ(world.Asset<SharedValue<int>>("PlayerHealth").Value(), 70);
  EXPECT_TRUE(Slot("HealthSlot").ActiveSelf());
  auto& slot = *Slot("HealthSlot").GetComponent<HealthShopSlot>();
  // Each of the two purchases added 5 to the starting 20.
  EXPECT_EQ(slot.price, 30);
  // Refreshing drops the rises and returns to the base price.
  slot.RefreshPrice();
  EXPECT_EQ(slot.price, 20);
}

// Gold is plentiful throughout, so a repeated confirmation can't be stopped by an empty purse; it
// has to be stopped because the offer is spent.
TEST_F(MerchantRoom, OneConfirmationBuysOnceWhateverTheGoldAndTheButtonStaysLockedUntilTheNextOffer) {
  struct Case {
    const char* slot;
    // A pointer to the fixture's tap method lets one loop drive all three kinds of slot.
    void (MerchantRoom::*tap)();
    int price;
  } cases[] = {{"SkillSlot", &MerchantRoom::TapSkill, 30}, {"ItemSlot", &MerchantRoom::TapItem, 20},
               {"HealthSlot", &MerchantRoom::TapHealth, 20}};
  auto& equipped = world.Asset<SharedValue<std::string>>("EquippedSkill");
  int equips = 0;
  // Counts changes of the equipped skill from here on; passing false leaves out a call for the
  // value it already has.
  equipped.OnChanged().Subscribe([&](const std::string&) { ++equips; }, false);
  auto& health = world.Asset<SharedValue<int>>("PlayerHealth");
  health.SetValue(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Refilled for each slot, so the check below is 200 less that slot's price alone.
    Gold().SetValue(200);
    (this->*c.tap)();
    // Stops here if the offer is locked, as the checks after it would then pass or fail for the
    // wrong reason.
    ASSERT_FALSE(Popup().Locked());
    TapConfirm();
    EXPECT_TRUE(Popup().Locked()) << "nothing left to confirm";
    // The first repeat goes through the locked button, the next one straight to the popup; neither
    // may charge again.
    TapConfirm();
    Popup().Confirm();  // wiring that skips the lock
    EXPECT_EQ(Gold().Value(), 200 - c.price) << "paid once";
  }
  EXPECT_EQ(equips, 1);
  EXPECT_THAT(items, ::testing::ElementsAre("Whetstone"));
  EXPECT_EQ(health.Value(), 20) << "one health purchase of 10";
  // A bought slot sells nothing more, even through wiring that calls it.
  Gold().SetValue(200);
  // Use is called without popup or button. With 200 gold at hand, the only thing left to refuse
  // the sale is that the slot has already sold.
  Slot("ItemSlot").GetComponent<ItemShopSlot>()->Use();
  Slot("SkillSlot").GetComponent<SkillShopSlot>()->Use();
  EXPECT_EQ(Gold().Value(), 200);
  EXPECT_THAT(items, ::testing::ElementsAre("Whetstone"));
  // The health slot sells again once tapped again, at its new price.
  TapHealth();
  EXPECT_FALSE(Popup().Locked());
  TapConfirm();
  // The purchase in the loop raised the price from 20 to 25.
  EXPECT_EQ(Gold().Value(), 200 - 25);
}

// Both ends count: a base of 20 with a modifier of 3 gives the seven prices from 17 to 23.
TEST(ShopPrices, ARandomPriceCoversTheWholeSpreadAroundTheBase) {
  Engine engine;
  auto& slot = engine.CreateObject("Slot").AddComponent<ShopSlot>();
  slot.priceModifier = 3;
  // A fixed seed makes the draws repeatable, and 400 of them over seven values leave practically
  // no chance of missing one.
  GlobalRandom().Seed(5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(slot.GeneratePrice());
  // Comparing whole sets catches a price that never comes up as well as one outside the spread.
  EXPECT_EQ(seen, (std::set<int>{17, 18, 19, 20, 21, 22, 23}));
  // With no spread the price is exactly the base.
  slot.priceModifier = 0;
  EXPECT_EQ(slot.GeneratePrice(), 20);
}

// The giver and its cards are made in code beside the loaded scene, so that they can use its
// popup, inventory and two-item database.
TEST_F(MerchantRoom, FreeItemCardsDealDistinctItemsAndAPickShowsANewOne) {
  Engine& engine = world.engine;
  auto& giver = engine.CreateObject("Giver").AddComponent<ItemGiverUI>();
  giver.itemDatabase = &world.Asset<ItemDatabase>("FreeItems");
  std::vector<RandomItemUI*> cards;
  for (int i = 0; i < 2; ++i) {
    auto& card = engine.CreateObject("Card" + std::to_string(i)).AddComponent<RandomItemUI>();
    card.itemDatabase = giver.itemDatabase;
    card.inventory = &world.Asset<InventoryAction>("Inventory");
    card.popup = &Popup();
    giver.itemUIs.emplace_back(&card);
    cards.push_back(&card);
  }
  giver.GiveItems();
  // The order of the deal is left open, so the cards are compared as a set; two different names in
  // it also prove that no item was dealt twice.
  EXPECT_EQ((std::set<std::string>{cards[0]->item, cards[1]->item}), (std::set<std::string>{"Whetstone", "Mead"}));
  cards[0]->ShowPopup();
  EXPECT_EQ(PopupText("Price").GetText(), "0");
  EXPECT_FALSE(Popup().Locked()) << "a free card is never locked, whatever the gold";
  // Copied before confirming, because a pick puts a new item on the card.
  const std::string first = cards[0]->item;
  TapConfirm();
  EXPECT_THAT(items, ::testing::ElementsAre(first));

  // This card gets no database, inventory or popup, since the deal is expected to throw: distinct
  // items can't fill three cards from two.
  auto& third = engine.CreateObject("Card2").AddComponent<RandomItemUI>();
  giver.itemUIs.emplace_back(&third);
  EXPECT_THROW(giver.GiveItems(), std::runtime_error) << "three cards, two items";
}

// This shop is an asset with its own wallet and counted stock, without slots or a popup. Refusals
// are counted through an event, not thrown.
TEST(StockShop, AnEntrySellsWhileTheWalletAndItsCountLast) {
  Engine engine;
  auto& wallet = engine.Assets().Create<SharedValue<int>>("Wallet");
  wallet.SetValue(25);
  auto& rune = engine.Assets().Create<ShopItem>("Rune");
  rune.initialPrice = 10;
  rune.initialCount = 1;
  // The initial price and count take effect through Reset, so it has to follow their assignment.
  rune.Reset(true);
  auto& shop = engine.Assets().Create<Shop>("Stock");
  shop.wallet = ValueRef<int>(&wallet);
  shop.items.emplace_back(&rune);
  int bought = 0, refused = 0;
  shop.onPurchased.AddListener([&] { ++bought; });
  shop.onUnableToBuy.AddListener([&] { ++refused; });
  // Do with an id buys just as Buy does: this call makes the sale, and the next finds the stock
  // empty.
  shop.Do(std::string("Rune"));
  shop.Buy("Rune");
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(refused, 1) << "count 1 sells once";
  // The 15 left would cover another at 10, so the refusal above came from the count.
  EXPECT_EQ(wallet.Value(), 15);
  // Restocks the entry, so that the next refusal can come from the price alone.
  rune.Reset(false);
  rune.price.SetValue(20);
  shop.Buy("Rune");
  EXPECT_EQ(refused, 2) << "20 is more than the 15 left";
  // An id that the shop doesn't stock is refused like any other failed purchase.
  shop.Buy("Nothing");
  EXPECT_EQ(refused, 3);
}

}  // namespace
}  // namespace yg
