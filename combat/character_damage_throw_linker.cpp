/*
 * Gets the throw damage from ValueAt and passes it to Write; a missing reference or failed formula
 * changes nothing.
 */
#include "combat/character_damage_throw_linker.h"

#include "platform/reflect.h"

namespace yg {

void CharacterDamageThrowLinker::SetReference(Character& c) {
  int value = 0;
  if (reference && ValueAt(c, value)) Write(value);
}

void CharacterDamageThrowLinker::Describe(KindBuilder<CharacterDamageThrowLinker>& k) { DescribeStat(k); }

}  // namespace yg
