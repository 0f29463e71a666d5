#pragma once
// CharacterStatLinker: a character linker that fills an int with one of the character's
// formulas at the current level, and follows every level change while enabled. Others may add
// to the same value (items, a skill's lasting bonus): what they added since the linker's last
// write is kept on top of every new formula value.

#include <string>

#include "combat/character_linker.h"
#include "foundation/function_asset.h"
#include "platform/engine/run_state.h"

namespace yg {

class CharacterStatLinker : public CharacterLinker<Ref<SharedValue<int>>> {
 public:
  Ref<SharedValue<int>> level;

  // The formula this linker reads from a character.
  virtual FunctionAsset* Formula(const Character& c) const = 0;
  // The formula at the level, truncated toward zero; false (with an error) when the formula is
  // missing or its result is no int.
  bool ValueAt(const Character& c, int& out) const;
  // Writes `formulaValue` plus what others added to `reference` since this linker's last write
  // (nothing before its first). Returns the value the reference held before.
  int Write(int formulaValue);

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void DescribeStat(K& k) {
    DescribeLinker(k);
    k.Field("level", &CharacterStatLinker::level);
  }

 private:
  CallbackId levelSubscription_ = 0;
  struct Written {
    bool any = false;
    // The formula's part of the value at the last write.
    int formula = 0;
  };
  RunState<Written> written_;
};

}  // namespace yg
