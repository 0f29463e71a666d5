#pragma once
// DamagerIntEffect: an item effect adding damage to the hooked Damager, from an int amount.

#include <string_view>

#include "skills/damager_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

class DamagerIntEffect : public DamagerEffect<int> {
 public:
  using DamagerEffect::DamagerEffect;
  std::string_view KindName() const override { return "DamagerIntEffect"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<DamagerIntEffect>& k);
};

}  // namespace yg
