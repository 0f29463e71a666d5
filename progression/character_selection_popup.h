#pragma once
// CharacterSelectionPopup: the popup that shows a character and selects it on confirmation,
// with no price.

#include <string>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "progression/character.h"
#include "progression/shop_buy_popup.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterSelectionPopup : public ShopBuyPopup {
 public:
  static constexpr std::string_view kKindName = "CharacterSelectionPopup";
  static void Describe(KindBuilder<CharacterSelectionPopup>& k);

  Ref<Character> character;
  Ref<Text> effectText;
  Ref<SharedValue<std::string>> currentCharater;

  void Setup(Character* shown);
  void SetupPopup(const std::string& texture, const std::string& name, const std::string& description,
                  const std::string& effect, OnConfirmed function);
  void SetCharacter();
};

}  // namespace yg
