/*
 * Fills a type registry with the progression kinds, pairing each C++ class with the name that
 * authored content uses for it. Abstract bases and nested records are registered alongside the
 * components and assets, so that fields can refer to them or contain them. Registering a class
 * needs its full definition, so a new kind takes both an include above the function and a line
 * inside it. The groups follow subject, and within them a base has to stay ahead of the kinds
 * derived from it.
 */
#include "progression/progression_kinds.h"

#include "platform/reflect.h"
#include "progression/character.h"
#include "progression/character_data.h"
#include "progression/character_data_database.h"
#include "progression/character_database.h"
#include "progression/encyclopedia_entry.h"
#include "progression/encyclopedia_entry_database.h"
#include "progression/localized_text.h"
#include "progression/int_loot.h"
#include "progression/loot_base_asset.h"
#include "progression/loots_asset.h"
#include "progression/loots_database.h"
#include "progression/loots_linker.h"
#include "progression/skill_loot.h"
#include "progression/rarity.h"
#include "progression/character_data_action.h"
#include "progression/character_data_ui.h"
#include "progression/buy_character_button.h"
#include "progression/lootbox_manager.h"
#include "progression/character_unlocked_sprite.h"
#include "progression/shop_buy_popup.h"
#include "progression/character_selection_popup.h"
#include "progression/shop_slot.h"
#include "progression/skill_shop_slot.h"
#include "progression/item_shop_slot.h"
#include "progression/health_shop_slot.h"
#include "progression/shop_content.h"
#include "progression/random_item_ui.h"
#include "progression/item_giver_ui.h"
#include "progression/shop_item.h"
#include "progression/shop.h"
#include "progression/conditional_dialogue.h"
#include "progression/int_conditional_dialogue.h"
#include "progression/string_conditional_dialogue.h"
#include "progression/string_list_conditional_dialogue.h"
#include "progression/no_conditions_dialogue.h"
#include "progression/merchant_dialogue_database.h"
#include "progression/merchant_text.h"
#include "progression/action_text.h"
#include "progression/mystery_text.h"
#include "progression/mystery_text_database.h"
#include "progression/context_choice_button_ui.h"
#include "progression/context_choice_button.h"
#include "progression/context_choice_lock.h"
#include "progression/context_choice_ui.h"
#include "progression/context_choice.h"
#include "progression/context_choice_area.h"
#include "progression/encyclopedia_entry_shared_event.h"
#include "progression/encyclopedia_progress.h"
#include "progression/basic_encyclopedia_progress.h"
#include "progression/character_encyclopedia_progress.h"
#include "progression/item_encyclopedia_progress.h"
#include "progression/skill_encyclopedia_progress.h"
#include "progression/enemy_encyclopedia_progress.h"
#include "progression/on_add_entry.h"
#include "progression/unlock_all_entries.h"
#include "progression/entry_preview_ui.h"
#include "progression/entry_group_ui.h"
#include "progression/entry_ui.h"
#include "progression/encyclopedia_entry_panel_ui.h"
#include "progression/encyclopedia_entry_ui.h"
#include "progression/run_progress.h"

namespace yg {

// The function keeps no record of having run and does not look for a name already present, so
// calling it once per registry is up to the caller.
void RegisterProgressionKinds(TypeRegistry& types) {
  // Loot tables. LootBaseAsset is abstract; it is registered so that table entries can refer to
  // any loot.
  types.Register<LootBaseAsset>("LootBaseAsset");
  // What a finished run adds to the lasting progress.
  types.Register<RunProgress>("RunProgress");
  // Placed after LootBaseAsset to keep bases ahead of the kinds that build on them; a new kind of
  // loot belongs below that line too.
  types.Register<IntLoot>("IntLoot");
  types.Register<SkillLoot>("SkillLoot");
  // A nested record is named after its outer class with a dot, not the C++ "::", and is registered
  // before the asset it belongs to.
  types.Register<LootsAsset::LootChance>("LootsAsset.LootChance");
  types.Register<LootsAsset>("LootsAsset");
  types.Register<LootsDatabase>("LootsDatabase");
  types.Register<LootsLinker>("LootsLinker");

  // Characters and the encyclopedia: the records the save file keeps.
  types.Register<LocalizedText>("LocalizedText");
  types.Register<EncyclopediaEntry>("EncyclopediaEntry");
  types.Register<EncyclopediaEntryDatabase>("EncyclopediaEntryDatabase");
  types.Register<Character>("Character");
  types.Register<CharacterDatabase>("CharacterDatabase");
  // The record kept for a character, as opposed to the authored Character asset. ShopContent shows
  // how they meet: it takes the Character's ID, asks CharacterDataDatabase for the record and
  // tests Locked() on it.
  types.Register<CharacterData>("CharacterData");
  types.Register<CharacterDataDatabase>("CharacterDataDatabase");

  // Characters and unlocking.
  types.Register<Rarity>("Rarity");
  types.Register<CharacterDataAction>("CharacterDataAction");
  types.Register<CharacterDataUI>("CharacterDataUI");
  types.Register<BuyCharacterButton>("BuyCharacterButton");
  // CharacterChance and Tier carry the manager's name as a prefix, so another class can have a
  // nested record of the same short name without a clash.
  types.Register<LootboxManager::CharacterChance>("LootboxManager.CharacterChance");
  types.Register<LootboxManager::Tier>("LootboxManager.Tier");
  types.Register<LootboxManager>("LootboxManager");
  types.Register<CharacterUnlockedSprite>("CharacterUnlockedSprite");

  // The shop.
  types.Register<ShopBuyPopup>("ShopBuyPopup");
  types.Register<CharacterSelectionPopup>("CharacterSelectionPopup");
  // Kept ahead of the skill, item and health slots, in line with the rule of bases first. Its own
  // description exposes Click, Use and UpdateUI as operations.
  types.Register<ShopSlot>("ShopSlot");
  types.Register<SkillShopSlot::ShopSkill>("SkillShopSlot.ShopSkill");
  types.Register<SkillShopSlot>("SkillShopSlot");
  // Here the name differs from the class: the C++ type is ShopItemOffer, while content knows it as
  // "ItemShopSlot.ShopItem". Changing the string to match the class would cut off content that
  // uses the present name.
  types.Register<ItemShopSlot::ShopItemOffer>("ItemShopSlot.ShopItem");
  types.Register<ItemShopSlot>("ItemShopSlot");
  types.Register<HealthShopSlot>("HealthShopSlot");
  types.Register<ShopContent>("ShopContent");
  types.Register<RandomItemUI>("RandomItemUI");
  types.Register<ItemGiverUI>("ItemGiverUI");
  // The stock entry sold by Shop, a separate kind from "ItemShopSlot.ShopItem" above; the prefix
  // there is what keeps the two names distinct.
  types.Register<ShopItem>("ShopItem");
  types.Register<Shop>("Shop");

  // Merchant lines and mystery rooms. ConditionalDialogue is abstract; it is registered so that
  // the merchant's list can hold every kind of line.
  types.Register<ConditionalDialogue>("ConditionalDialogue");
  types.Register<IntConditionalDialogue>("IntConditionalDialogue");
  types.Register<StringConditionalDialogue>("StringConditionalDialogue");
  types.Register<StringListConditionalDialogue>("StringListConditionalDialogue");
  // Its Describe names ConditionalDialogue as its base, which is why that kind is registered
  // earlier in this group.
  types.Register<NoConditionsDialogue>("NoConditionsDialogue");
  types.Register<MerchantDialogueDatabase>("MerchantDialogueDatabase");
  // For this component the string repeats kKindName; for an asset such as MysteryText it repeats
  // what KindName() returns. Change both places together.
  types.Register<MerchantText>("MerchantText");
  // The element type of MysteryText's Actions list, registered ahead of the asset that contains
  // it.
  types.Register<ActionText>("ActionText");
  types.Register<MysteryText>("MysteryText");
  types.Register<MysteryTextDatabase>("MysteryTextDatabase");
  types.Register<ContextChoiceButtonUI>("ContextChoiceButtonUI");
  types.Register<ContextChoiceButton>("ContextChoiceButton");
  types.Register<ContextChoiceLock>("ContextChoiceLock");
  types.Register<ContextChoiceUI>("ContextChoiceUI");
  types.Register<ContextChoice>("ContextChoice");
  types.Register<ContextChoiceArea>("ContextChoiceArea");

  // The encyclopedia's progress and screens.
  types.Register<EncyclopediaEntrySharedEvent>("EncyclopediaEntrySharedEvent");
  types.Register<EncyclopediaProgress>("EncyclopediaProgress");
  types.Register<BasicEncyclopediaProgress>("BasicEncyclopediaProgress");
  types.Register<CharacterEncyclopediaProgress>("CharacterEncyclopediaProgress");
  types.Register<ItemEncyclopediaProgress>("ItemEncyclopediaProgress");
  types.Register<SkillEncyclopediaProgress>("SkillEncyclopediaProgress");
  types.Register<EnemyEncyclopediaProgress>("EnemyEncyclopediaProgress");
  // Subscribes to the EncyclopediaEntrySharedEvent registered at the head of this group.
  types.Register<OnAddEntry>("OnAddEntry");
  types.Register<UnlockAllEntries>("UnlockAllEntries");
  types.Register<EntryPreviewUI>("EntryPreviewUI");
  types.Register<EntryGroupUI>("EntryGroupUI");
  types.Register<EntryUI>("EntryUI");
  types.Register<EncyclopediaEntryPanelUI>("EncyclopediaEntryPanelUI");
  types.Register<EncyclopediaEntryUI>("EncyclopediaEntryUI");
}

}  // namespace yg
