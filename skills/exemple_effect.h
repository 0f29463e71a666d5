#pragma once
// ExempleEffect: the sample StateEffect, tested against its own state name first.

#include <string_view>

#include "skills/state_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

// Behaves exactly like StateEffect.
class ExempleEffect : public StateEffect {
 public:
  static constexpr std::string_view kKindName = "ExempleEffect";
  // Describes its authored fields.
  static void Describe(KindBuilder<ExempleEffect>& k);

  void ApplyState(const std::string& state, float duration) override;
};

}  // namespace yg
