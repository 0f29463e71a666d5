#pragma once
// HealthEffect: an item effect that heals (or hurts) the hooked Health on its update event.

#include <string_view>

#include "combat/health.h"
#include "platform/reflect/enum_names.h"
#include "skills/hook_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

// No step of its own on add or remove: it acts only through ApplyEffect while held.
class HealthEffect : public HookEffect<Health> {
 public:
  enum class Type { Hurt = 0, Heal = 1 };
  static constexpr EnumValue kTypeNames[] = {{"Hurt", 0}, {"Heal", 1}};
  friend std::span<const EnumValue> EnumNames(Type) { return kTypeNames; }

  using HookEffect::HookEffect;
  std::string_view KindName() const override { return "HealthEffect"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<HealthEffect>& k);

  Type type = Type::Heal;
  ValueRef<int> amount;

  // StackResult x amount, truncated toward zero.
  int AppliedAmount() const { return detail::TruncateAmount(StackResult() * static_cast<float>(amount.Value())); }
  void ApplyEffect() override;
};

}  // namespace yg
