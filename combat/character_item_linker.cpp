/*
 * Calls Add for each non-null starting item whenever a character lookup succeeds, so a repeated
 * lookup adds the same IDs again.
 */
#include "combat/character_item_linker.h"

#include "platform/reflect.h"

namespace yg {

void CharacterItemLinker::SetReference(Character& c) {
  if (!reference) return;
  for (const Ref<Item>& item : c.startItems)
    if (item) reference->Add(item->ID());
}

void CharacterItemLinker::Describe(KindBuilder<CharacterItemLinker>& k) { DescribeLinker(k); }

}  // namespace yg
