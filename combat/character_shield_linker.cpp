/*
 * Hands its own reference over as the slot to replace, so a character without a shield template
 * still loses the previous character's shield.
 */
#include "combat/character_shield_linker.h"

#include "combat/character_model_copy.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void CharacterShieldLinker::SetReference(Character& c) {
  ReplaceWithModelCopy(GetEngine(), reference, c.shield.Get(), parent.Get());
}

void CharacterShieldLinker::Describe(KindBuilder<CharacterShieldLinker>& k) {
  DescribeLinker(k);
  k.Field("parent", &CharacterShieldLinker::parent);
}

}  // namespace yg
