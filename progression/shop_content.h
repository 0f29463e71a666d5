#pragma once
// ShopContent: an offer of a character, shown only while that character is locked.

#include <string_view>

#include "platform/engine/component.h"
#include "progression/character.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShopContent : public Component {
 public:
  static constexpr std::string_view kKindName = "ShopContent";
  static void Describe(KindBuilder<ShopContent>& k);

  Ref<Character> character;

  // Hides the object once the character is unlocked (a character without a record stays shown).
  void OnEnabled() override;
};

}  // namespace yg
