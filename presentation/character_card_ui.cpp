/*
 * Fills a card's widgets from one character. Show stores the character and UpdateUI pushes its
 * data into whichever widgets are assigned, reading only that stored reference, so it can be
 * called again at any time to refresh the card.
 */
#include "presentation/character_card_ui.h"

#include <cctype>

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "progression/rarity.h"

namespace yg {

void CharacterCardUI::Show(Character* shown) {
  if (!shown) return;
  character = shown;
  UpdateUI();
}

// The rarity's name in the current language (the text of "characters.<name in lower case>"),
// else its asset name.
std::string CharacterCardUI::RarityName(const Rarity& rarity) const {
  std::string key = "characters.";
  // The cast to unsigned char keeps tolower defined for bytes above 127, which can be negative as
  // plain char. "Epic" gives "characters.epic".
  for (char c : rarity.Name()) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view text = GetEngine().Texts().Text(key);
  // An answer equal to the key counts as no translation.
  return text == key ? rarity.Name() : std::string(text);
}

void CharacterCardUI::UpdateUI() {
  const Character* shown = character.Get();
  // Without a character the widgets keep what they last showed.
  if (!shown) return;
  if (const Rarity* rarity = shown->rarity.Get()) {
    if (Image* i = rarityImage.Get()) i->SetColor(rarity->GetColor());
    if (Text* t = rarityName.Get()) t->SetText(RarityName(*rarity));
  }
  if (Image* i = picture.Get()) i->SetSprite(shown->CardTexture());
  if (Text* t = title.Get()) t->SetText(shown->CharacterTitle());
}

void CharacterCardUI::Describe(KindBuilder<CharacterCardUI>& k) {
  k.Field("character", &CharacterCardUI::character);
  k.Field("rarityImage", &CharacterCardUI::rarityImage);
  k.Field("rarityName", &CharacterCardUI::rarityName);
  k.Field("picture", &CharacterCardUI::picture);
  k.Field("title", &CharacterCardUI::title);
  k.Op("Show", &CharacterCardUI::Show);
  k.Op("UpdateUI", &CharacterCardUI::UpdateUI);
}

}  // namespace yg
