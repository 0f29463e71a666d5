#pragma once
// CharacterHealthLinker: the fighting character's maximum hit points, from the character's
// health formula at the level plus what items added; a higher maximum heals by the difference.

#include <string_view>

#include "combat/character_stat_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterHealthLinker : public CharacterStatLinker {
 public:
  static constexpr std::string_view kKindName = "CharacterHealthLinker";
  static void Describe(KindBuilder<CharacterHealthLinker>& k);

  // The current hit points.
  Ref<SharedValue<int>> health;

  FunctionAsset* Formula(const Character& c) const override { return c.health.Get(); }
  // An unchanged or lower maximum leaves the hit points as they are.
  void SetReference(Character& c) override;
};

}  // namespace yg
