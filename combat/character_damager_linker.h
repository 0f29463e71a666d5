#pragma once
// CharacterDamagerLinker: the fighting character's sword damage, from the character's formula at the level.

#include <string_view>

#include "combat/character_stat_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterDamagerLinker : public CharacterStatLinker {
 public:
  static constexpr std::string_view kKindName = "CharacterDamagerLinker";
  static void Describe(KindBuilder<CharacterDamagerLinker>& k);

  FunctionAsset* Formula(const Character& c) const override { return c.damageAmount.Get(); }
  void SetReference(Character& c) override;
};

}  // namespace yg
