#pragma once
// CharacterItemLinker: puts the chosen character's starting items into the inventory.

#include <string_view>

#include "combat/character_linker.h"
#include "skills/runtime_inventory.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterItemLinker : public CharacterLinker<Ref<RuntimeInventory>> {
 public:
  static constexpr std::string_view kKindName = "CharacterItemLinker";
  static void Describe(KindBuilder<CharacterItemLinker>& k);

  // Adds each starting item's ID in order; items of an earlier character stay.
  void SetReference(Character& c) override;
};

}  // namespace yg
