#pragma once
// CharacterStatLinker: a character linker that fills an int with one of the character's
// formulas at the current level, and follows every level change while enabled.

#include <string>

#include "combat/character_linker.h"
#include "foundation/function_asset.h"

namespace yg {

class CharacterStatLinker : public CharacterLinker<Ref<SharedValue<int>>> {
 public:
  Ref<SharedValue<int>> level;

  // The formula this linker reads from a character.
  virtual FunctionAsset* Formula(const Character& c) const = 0;
  // The formula at the level, truncated toward zero; false (with an error) when the formula is
  // missing or its result is no int.
  bool ValueAt(const Character& c, int& out) const;

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void DescribeStat(K& k) {
    DescribeLinker(k);
    k.Field("level", &CharacterStatLinker::level);
  }

 private:
  CallbackId levelSubscription_ = 0;
};

}  // namespace yg
