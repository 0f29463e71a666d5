#pragma once
// DamagerEffect<A>: the shared part of the effects that add damage to a Damager's stack.

#include <cmath>
#include <string>
#include <string_view>

#include "combat/damager.h"
#include "skills/hook_effect.h"

namespace yg {

// Keeps one addition entry on the hooked damager's StackDamage, keyed by the decimal text of
// this effect asset's instance id (unique among the run's assets and the same for a whole
// run). The entry follows the stack: the first copy adds it, every further add, removal and
// raise of updateEffect sets it to the value for the current stack, and the last copy's
// removal takes it off the damager it was put on.
template <typename A>
class DamagerEffect : public HookEffect<Damager> {
 public:
  using HookEffect::HookEffect;

  ValueRef<A> amount;
  EasingCurve appliedCurve = EasingCurve::Linear(0, 0, 1, 1);

  // appliedCurve(amount) truncated, times StackResult truncated.
  int AppliedAdditionalDamage() const {
    const int curve = detail::TruncateAmount(appliedCurve.Evaluate(static_cast<float>(amount.Value())));
    return curve * detail::TruncateAmount(StackResult());
  }
  // The key of this effect's entry.
  const std::string& Key() {
    if (key_.empty()) key_ = std::to_string(InstanceId());
    return key_;
  }

  void OnAdd() override {
    HookEffect::OnAdd();
    auto [damager, found] = TryGetHook();
    if (!found) return;
    StackProperty& stack = damager->StackDamage();
    stack.AddAdditional(Key(), static_cast<float>(AppliedAdditionalDamage()));
    stack.SetAdditional(Key(), static_cast<float>(AppliedAdditionalDamage()));
    target_ = damager;
  }
  void ApplyEffect() override {
    auto [damager, found] = TryGetHook();
    if (found) damager->StackDamage().SetAdditional(Key(), static_cast<float>(AppliedAdditionalDamage()));
  }
  void OnRemove() override {
    HookEffect::OnRemove();
    if (stack > 0) {
      ApplyEffect();
      return;
    }
    Damager* damager = target_.Get();
    if (!damager) damager = FindHook().first;
    if (damager) damager->StackDamage().EraseAdditional(Key());
    target_ = nullptr;
  }

  // Forgets the damager of an earlier run; its entry goes with that damager.
  void Initialize() override {
    HookEffect::Initialize();
    target_ = nullptr;
  }

  template <typename K>
  static void DescribeDamager(K& k) {
    DescribeHook(k);
    k.Field("amount", &DamagerEffect::amount);
    k.Field("appliedCurve", &DamagerEffect::appliedCurve);
  }

 private:
  std::string key_;
  Ref<Damager> target_;
};

}  // namespace yg
