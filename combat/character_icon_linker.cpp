/*
 * Exposes just the inherited linker fields and operation to reflection.
 */
#include "combat/character_icon_linker.h"

#include "platform/reflect.h"

namespace yg {

void CharacterIconLinker::Describe(KindBuilder<CharacterIconLinker>& k) { DescribeLinker(k); }

}  // namespace yg
