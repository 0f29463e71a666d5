#pragma once
// CharacterUnlockedSprite: the revealed card, coloured by the character's rarity and showing
// its card picture.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "progression/character_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterUnlockedSprite : public Component {
 public:
  static constexpr std::string_view kKindName = "CharacterUnlockedSprite";
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kBaseMap = "_BaseMap";
  static void Describe(KindBuilder<CharacterUnlockedSprite>& k);

  Ref<SpriteRenderer> renderer;
  Ref<CharacterDatabase> database;
  Ref<SharedValue<std::string>> unlockedCharacter;
  // The card's materials: the first takes the rarity colour, the second the card picture.
  std::vector<Ref<Material>> mesh;
  bool useVirtualCharacter = false;
  Ref<Character> virtualCharacter;

  void ApplyOnCard(Character* character);
};

}  // namespace yg
