#pragma once
// StatusEffect: an item effect that lays a status on the hooked Statusable.

#include <string>
#include <string_view>

#include "skills/hook_effect.h"
#include "skills/statusable.h"

namespace yg {

template <typename T>
class KindBuilder;

// No step of its own on add or remove: on each raise of its update event while held, with
// `chance` percent, AddStatus(status, StatusDuration) on the hook.
class StatusEffect : public HookEffect<Statusable> {
 public:
  using HookEffect::HookEffect;
  std::string_view KindName() const override { return "StatusEffect"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<StatusEffect>& k);

  ValueRef<std::string> status;
  // Seconds at a StackResult of 1.
  float duration = 0.2f;
  // Percent.
  float chance = 100.0f;

  // duration x StackResult.
  float StatusDuration() const { return duration * StackResult(); }
  void ApplyEffect() override;
};

}  // namespace yg
