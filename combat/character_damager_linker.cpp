/*
 * Gets the damage from ValueAt and passes it to Write; on failure the old value stays.
 */
#include "combat/character_damager_linker.h"

#include "platform/reflect.h"

namespace yg {

void CharacterDamagerLinker::SetReference(Character& c) {
  int value = 0;
  if (reference && ValueAt(c, value)) Write(value);
}

void CharacterDamagerLinker::Describe(KindBuilder<CharacterDamagerLinker>& k) { DescribeStat(k); }

}  // namespace yg
