#pragma once
// CharacterDamageThrowLinker: the fighting character's throw damage, from the character's formula at the level.

#include <string_view>

#include "combat/character_stat_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterDamageThrowLinker : public CharacterStatLinker {
 public:
  static constexpr std::string_view kKindName = "CharacterDamageThrowLinker";
  static void Describe(KindBuilder<CharacterDamageThrowLinker>& k);

  FunctionAsset* Formula(const Character& c) const override { return c.damageThrow.Get(); }
  void SetReference(Character& c) override;
};

}  // namespace yg
