/*
 * Runs a character unlock from button to screen, with the components wired by hand in one engine.
 * The buy button writes a character's name into a shared value, the lootbox looks that name up and
 * raises the character it finds, and two listeners unlock the record and paint the card. The
 * record's update then reaches the list entry, while the shop offer checks the record when it is
 * enabled. Records are reached through static calls, so the fixture resets them before and after a
 * test. The chance colour is checked apart, with no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/buy_character_button.h"
#include "progression/character_data_action.h"
#include "progression/character_data_database.h"
#include "progression/character_data_ui.h"
#include "progression/character_selection_popup.h"
#include "progression/character_unlocked_sprite.h"
#include "progression/lootbox_manager.h"
#include "progression/shop_content.h"

namespace yg {
namespace {

// Sigrid unlocked from the start, Bjorn locked; a list entry and a shop offer for Bjorn, and a
// lootbox whose revealed character the unlock action takes.
struct LootboxFlow : ::testing::Test {
  LootboxFlow() {
    CharacterDataDatabase::InitializeOnLoad();
    sigrid.id = "Sigrid";
    bjorn.id = "Bjorn";
    bjorn.rarity = &legendary;
    bjorn.cardTexture = "cards/Bjorn";
    legendary.color = Color(1, 0.5f, 0, 1);
    characters.database = {&sigrid, &bjorn};
    SceneObject& holder = engine.CreateObject("Characters");
    // The holder stays inactive while the records are filled, so the database component is first
    // enabled with both of them in place.
    holder.SetActive(false);
    auto& records = holder.AddComponent<CharacterDataDatabase>();
    records.database.resize(2);
    records.database[0].character = &sigrid;
    // A value of 1 counts as unlocked; Bjorn's record keeps its default, which the tests read as
    // locked.
    records.database[0].unlockValue = 1;
    records.database[1].character = &bjorn;
    holder.SetActive(true);

    action.database = &characters;
    action.unlockedCharacter = ValueRef<std::string>(&unlocked);
    button.characterToUnlock = &bjorn;
    button.characterToUnlockVariable = &toUnlock;
    lootbox.characterDatabase = &characters;
    lootbox.characterToUnlockVariable = &toUnlock;
    // Both listeners receive the same generated character, so one Generate call unlocks the record
    // and paints the card.
    lootbox.OnCharacterGenerated.AddListener([this](Character* c) { action.Unlock(c); });
    lootbox.OnCharacterGenerated.AddListener([this](Character* c) { card.ApplyOnCard(c); });
    lootbox.OnFinish.AddListener([this] { journal += "finish;"; });
    // The order matters: the first material takes the rarity colour and the second the picture.
    card.mesh = {&cardColour, &cardPicture};

    SceneObject& entryObject = engine.CreateObject("BjornEntry");
    entryObject.AddComponent<RectTransform>();
    lock = &entryObject.AddComponent<Button>();
    entry = &entryObject.AddComponent<CharacterDataUI>();
    entry->character = &bjorn;
    entry->lockedUI = lock;
    entry->currentCharater = &current;
    offer = &engine.CreateObject("BjornOffer");
    offer->AddComponent<ShopContent>().character = &bjorn;
    // The frame runs after the fields are set; the tests start from the state it leaves, with
    // Bjorn's entry locked.
    engine.Step(0.02f);
  }
  // This body runs before the members are destroyed, so the engine and its objects still exist
  // during the reset.
  ~LootboxFlow() override { CharacterDataDatabase::InitializeOnLoad(); }

  // Must stay the first member: the initializers below create assets and objects in it.
  // Destruction goes in reverse, so the sink is detached before the log and the engine go.
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  Character& sigrid = engine.Assets().Create<Character>("Sigrid");
  Character& bjorn = engine.Assets().Create<Character>("Bjorn");
  Rarity& legendary = engine.Assets().Create<Rarity>("Legendary");
  CharacterDatabase& characters = engine.Assets().Create<CharacterDatabase>("Characters");
  SharedValue<std::string>& toUnlock = engine.Assets().Create<SharedValue<std::string>>("CharacterToUnlock");
  SharedValue<std::string>& unlocked = engine.Assets().Create<SharedValue<std::string>>("UnlockedCharacter");
  SharedValue<std::string>& current = engine.Assets().Create<SharedValue<std::string>>("CurrentCharacter");
  CharacterDataAction& action = engine.Assets().Create<CharacterDataAction>("CharacterUnlock");
  Material& cardColour = engine.Assets().Create<Material>("CardColour");
  Material& cardPicture = engine.Assets().Create<Material>("CardPicture");
  BuyCharacterButton& button = engine.CreateObject("Buy").AddComponent<BuyCharacterButton>();
  LootboxManager& lootbox = engine.CreateObject("Lootbox").AddComponent<LootboxManager>();
  CharacterUnlockedSprite& card = engine.CreateObject("Card").AddComponent<CharacterUnlockedSprite>();
  Button* lock = nullptr;
  CharacterDataUI* entry = nullptr;
  SceneObject* offer = nullptr;
  std::string journal;
};

TEST_F(LootboxFlow, TheLootboxUnlocksTheNamedCharacterRefreshesItsEntryAndHidesItsOffer) {
  EXPECT_TRUE(entry->Locked());
  EXPECT_FALSE(lock->Interactable());
  // Puts Bjorn's name into toUnlock, the value Generate reads; without it the lootbox would have
  // no name to look up.
  button.SetupUnlock();
  lootbox.Generate();
  EXPECT_EQ(lootbox.character.Get(), &bjorn);
  EXPECT_EQ(journal, "finish;");
  EXPECT_EQ(CharacterDataDatabase::GetData("Bjorn")->unlockValue, 1);
  EXPECT_EQ(unlocked.Value(), "Bjorn");
  EXPECT_FALSE(entry->Locked()) << "the record's onUpdate refreshed the entry at once";
  EXPECT_TRUE(lock->Interactable());
  EXPECT_EQ(cardColour.GetColor(CharacterUnlockedSprite::kBaseColor), legendary.color);
  EXPECT_EQ(cardPicture.GetTexture(CharacterUnlockedSprite::kBaseMap), "cards/Bjorn");

  EXPECT_TRUE(offer->ActiveSelf()) << "the offer hides the next time it is enabled";
  // Switching off and on makes the offer look at the record again, and it then switches itself
  // off.
  offer->SetActive(false);
  offer->SetActive(true);
  EXPECT_FALSE(offer->ActiveSelf());

  entry->SetCharacter();
  EXPECT_EQ(current.Value(), "Bjorn");
}

// Two unlocks count 0, 1, 2. A lock that took off one would leave 1, which still means unlocked,
// so the test proves that Lock goes straight back to locked.
TEST_F(LootboxFlow, UnlocksCountUpAndOneLockReturnsToLocked) {
  action.Unlock(&bjorn);
  action.Unlock(&bjorn);
  EXPECT_EQ(CharacterDataDatabase::GetData("Bjorn")->unlockValue, 2);
  EXPECT_FALSE(entry->Locked());
  action.Lock(&bjorn);
  EXPECT_TRUE(CharacterDataDatabase::GetData("Bjorn")->Locked());
  EXPECT_TRUE(entry->Locked());
}

TEST_F(LootboxFlow, AnUnknownOrEmptyNameRevealsNothing) {
  for (const char* name : {"", "Ragnar"}) {
    // The last pass leaves "Ragnar" in the value, and the final check relies on finding it
    // untouched.
    toUnlock.SetValue(name);
    EXPECT_EQ(lootbox.GetRandomCharacter(), nullptr);
  }
  EXPECT_EQ(journal, "");
  EXPECT_TRUE(CharacterDataDatabase::GetData("Bjorn")->Locked());
  button.characterToUnlock = nullptr;
  button.SetupUnlock();
  EXPECT_EQ(toUnlock.Value(), "Ragnar") << "a button with a field unset does nothing";
}

TEST_F(LootboxFlow, AVirtualCardShowsItsOwnCharacterWhateverItIsGiven) {
  sigrid.cardTexture = "cards/Sigrid";
  card.useVirtualCharacter = true;
  card.virtualCharacter = &sigrid;
  card.ApplyOnCard(&bjorn);
  EXPECT_EQ(cardPicture.GetTexture(CharacterUnlockedSprite::kBaseMap), "cards/Sigrid");
  // Sigrid was given no rarity, so this also covers the fallback colour.
  EXPECT_EQ(cardColour.GetColor(CharacterUnlockedSprite::kBaseColor), Color::white) << "no rarity: white";
}

TEST_F(LootboxFlow, TheSelectionPopupSelectsWithoutAnyPrice) {
  auto& popup = engine.CreateObject("Popup").AddComponent<CharacterSelectionPopup>();
  popup.currentCharater = &current;
  popup.Setup(&bjorn);
  popup.Confirm();
  EXPECT_EQ(current.Value(), "Bjorn") << "Bjorn is still locked: selecting is not buying";
}

// At 50 the blend is the midpoint: red (51 + 116) / 2 = 83.5, green (150 + 67) / 2 = 108.5, blue
// (187 + 147) / 2 = 167. Chances outside 0 to 100 are clamped, so -20 gives the colour of 0 and
// 250 that of 100.
TEST(LootboxChance, AChanceMapsToABlendOfTheTwoFixedColours) {
  struct Case {
    float chance;
    Color expected;
  } cases[] = {
      {0, Color(51 / 255.0f, 150 / 255.0f, 187 / 255.0f)},
      {100, Color(116 / 255.0f, 67 / 255.0f, 147 / 255.0f)},
      {50, Color(83.5f / 255.0f, 108.5f / 255.0f, 167 / 255.0f)},
      {-20, Color(51 / 255.0f, 150 / 255.0f, 187 / 255.0f)},
      {250, Color(116 / 255.0f, 67 / 255.0f, 147 / 255.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    const Color got = LootboxManager::ChanceColor(c.chance);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5);
    EXPECT_EQ(got.a, 1.0f);
  }
}

}  // namespace
}  // namespace yg
