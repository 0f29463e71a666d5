/*
 * Fills the popup from a character and, once confirmed, writes its ID to a shared variable. Setup
 * gathers the texts and the confirmation callback, and SetupPopup passes them to the inherited
 * Show and Link, adding the effect text itself.
 */
#include "progression/character_selection_popup.h"

#include "platform/reflect.h"

namespace yg {

void CharacterSelectionPopup::Setup(Character* shown) {
  if (!shown) return;
  // The callback runs later and reads this member, so it selects the character of the latest
  // Setup.
  character = shown;
  const EncyclopediaEntry* entry = shown->Entry();
  // A character without an entry still gets its texts shown, only with an empty picture name.
  SetupPopup(entry ? entry->Preview() : std::string(), shown->CharacterTitle(), shown->Description(), shown->Effect(),
             [this] { SetCharacter(); });
}

void CharacterSelectionPopup::SetupPopup(const std::string& texture, const std::string& name,
                                         const std::string& description, const std::string& effect,
                                         OnConfirmed function) {
  Show(texture, name, description);
  if (effectText) effectText->SetText(effect);
  Link(std::move(function));
}

void CharacterSelectionPopup::SetCharacter() {
  if (character && currentCharater) currentCharater->SetValue(character->ID());
}

void CharacterSelectionPopup::Describe(KindBuilder<CharacterSelectionPopup>& k) {
  k.Base<ShopBuyPopup>();
  k.Field("character", &CharacterSelectionPopup::character);
  k.Field("effectText", &CharacterSelectionPopup::effectText);
  k.Field("currentCharater", &CharacterSelectionPopup::currentCharater);
  k.Op("Setup", &CharacterSelectionPopup::Setup);
  k.Op("SetCharacter", &CharacterSelectionPopup::SetCharacter);
}

}  // namespace yg
