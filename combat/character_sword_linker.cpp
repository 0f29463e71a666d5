/*
 * Replaces the sword copy held in reference with one of the new character's template; a null
 * template just removes the old copy.
 */
#include "combat/character_sword_linker.h"

#include "combat/character_model_copy.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void CharacterSwordLinker::SetReference(Character& c) {
  ReplaceWithModelCopy(GetEngine(), reference, c.sword.Get(), parent.Get());
}

void CharacterSwordLinker::Describe(KindBuilder<CharacterSwordLinker>& k) {
  DescribeLinker(k);
  k.Field("parent", &CharacterSwordLinker::parent);
}

}  // namespace yg
