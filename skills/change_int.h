#pragma once
// ChangeInt: an effect that adds to or sets a shared int.

#include <string_view>
#include <vector>

#include "platform/reactive/shared_value.h"
#include "platform/reflect/enum_names.h"
#include "skills/hook_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

// Acts on its variable even at stack 0; it never looks its hook up.
class ChangeInt : public HookEffect<SceneObject> {
 public:
  enum class ChangeType { None = 0, Add = 1, Set = 2 };
  static constexpr EnumValue kChangeTypeNames[] = {{"None", 0}, {"Add", 1}, {"Set", 2}};
  friend std::span<const EnumValue> EnumNames(ChangeType) { return kChangeTypeNames; }

  using HookEffect::HookEffect;
  std::string_view KindName() const override { return "ChangeInt"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<ChangeInt>& k);

  ValueRef<int> amount;
  ChangeType change = ChangeType::None;
  Ref<SharedValue<int>> variable;
  bool autoApplyOnAdd = false;
  // Percent.
  int chance = 100;

  // StackResult x amount, truncated toward zero.
  int AppliedAmount() const { return detail::TruncateAmount(StackResult() * static_cast<float>(amount.Value())); }
  // The hook effect's OnAdd, then ApplyEffect when autoApplyOnAdd is set. What an Add made
  // on add is remembered per copy, so that the copy's removal takes back exactly that.
  void OnAdd() override;
  void OnRemove() override;
  void Initialize() override;
  // With `chance` percent: adds AppliedAmount to the variable, or sets it, by `change`.
  void ApplyEffect() override;

 private:
  std::vector<int> addedOnAdd_;
};

}  // namespace yg
