#pragma once
// DamagerFloatEffect: an item effect adding damage to the hooked Damager, from a float amount.

#include <string_view>

#include "skills/damager_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

class DamagerFloatEffect : public DamagerEffect<float> {
 public:
  using DamagerEffect::DamagerEffect;
  std::string_view KindName() const override { return "DamagerFloatEffect"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<DamagerFloatEffect>& k);
};

}  // namespace yg
