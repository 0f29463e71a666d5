#pragma once
// BuyCharacterButton: names the character the lootbox is to reveal.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "progression/character.h"

namespace yg {

template <typename T>
class KindBuilder;

class BuyCharacterButton : public Component {
 public:
  static constexpr std::string_view kKindName = "BuyCharacterButton";
  static void Describe(KindBuilder<BuyCharacterButton>& k);

  Ref<Character> characterToUnlock;
  Ref<SharedValue<std::string>> characterToUnlockVariable;

  // characterToUnlockVariable = the character's ID; nothing when a field is unset.
  void SetupUnlock();
};

}  // namespace yg
