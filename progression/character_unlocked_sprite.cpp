/*
 * Paints a character onto a card made of two materials: the first takes the rarity's color, the
 * second the card picture.
 */
#include "progression/character_unlocked_sprite.h"

#include "platform/reflect.h"

namespace yg {

void CharacterUnlockedSprite::ApplyOnCard(Character* character) {
  // With useVirtualCharacter set the argument is ignored, and an unset virtualCharacter leaves the
  // card unchanged.
  Character* shown = useVirtualCharacter ? virtualCharacter.Get() : character;
  if (!shown) return;
  // Both materials are checked before either is written, so a bad setup does not leave the card
  // half painted.
  if (mesh.size() < 2 || !mesh[0] || !mesh[1]) {
    LogWarning("CharacterUnlockedSprite on " + Name() + " needs two materials");
    return;
  }
  // White also replaces the color of a character shown earlier when this one has no rarity.
  mesh[0]->SetColor(kBaseColor, shown->rarity ? shown->rarity->GetColor() : Color::white);
  mesh[1]->SetTexture(kBaseMap, shown->CardTexture());
}

void CharacterUnlockedSprite::Describe(KindBuilder<CharacterUnlockedSprite>& k) {
  k.Field("renderer", &CharacterUnlockedSprite::renderer);
  k.Field("database", &CharacterUnlockedSprite::database);
  k.Field("unlockedCharacter", &CharacterUnlockedSprite::unlockedCharacter);
  k.Field("mesh", &CharacterUnlockedSprite::mesh);
  k.Field("useVirtualCharacter", &CharacterUnlockedSprite::useVirtualCharacter);
  k.Field("virtualCharacter", &CharacterUnlockedSprite::virtualCharacter);
  k.Op("ApplyOnCard", &CharacterUnlockedSprite::ApplyOnCard);
}

}  // namespace yg
