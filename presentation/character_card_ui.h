#pragma once
// CharacterCardUI: a character shown on the interface: its rarity (an image in the rarity's
// colour and the rarity's name), its card picture and its localized title. A list entry shows its
// authored character when it first runs; a reveal shows the character it is handed (Show).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui.h"
#include "progression/character.h"

namespace yg {

class Rarity;

template <typename T>
class KindBuilder;

class CharacterCardUI : public Component {
 public:
  static constexpr std::string_view kKindName = "CharacterCardUI";
  static void Describe(KindBuilder<CharacterCardUI>& k);

  Ref<Character> character;
  Ref<Image> rarityImage;
  Ref<Text> rarityName;
  Ref<Image> picture;
  Ref<Text> title;

  // Remembers `shown` and shows it; nothing without a character.
  void Show(Character* shown);
  void UpdateUI();
  void OnFirstRun() override { UpdateUI(); }

 private:
  std::string RarityName(const Rarity& rarity) const;
};

}  // namespace yg
