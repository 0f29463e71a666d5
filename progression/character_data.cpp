/*
 * Changes a character's unlock count and notifies the listeners after the write, so they read the
 * new value.
 */
#include "progression/character_data.h"

#include "platform/reflect.h"

namespace yg {

// Repeats add up: two unlocks give 2, and a single Lock returns that to 0.
void CharacterData::Unlock() {
  ++unlockValue;
  onUpdate.Invoke();
}

void CharacterData::Lock() {
  unlockValue = 0;
  onUpdate.Invoke();
}

void CharacterData::Describe(KindBuilder<CharacterData>& k) {
  k.Field("character", &CharacterData::character);
  k.Field("unlockValue", &CharacterData::unlockValue);
  k.Field("onUpdate", &CharacterData::onUpdate);
}

}  // namespace yg
