/*
 * Publishes the ID of the configured character through a shared string, also as a named op. The
 * character's unlock record is not touched here.
 */
#include "progression/buy_character_button.h"

#include "platform/reflect.h"

namespace yg {

void BuyCharacterButton::SetupUnlock() {
  if (characterToUnlock && characterToUnlockVariable) characterToUnlockVariable->SetValue(characterToUnlock->ID());
}

void BuyCharacterButton::Describe(KindBuilder<BuyCharacterButton>& k) {
  k.Field("characterToUnlock", &BuyCharacterButton::characterToUnlock);
  k.Field("characterToUnlockVariable", &BuyCharacterButton::characterToUnlockVariable);
  k.Op("SetupUnlock", &BuyCharacterButton::SetupUnlock);
}

}  // namespace yg
