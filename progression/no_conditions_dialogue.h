/*
 * Gives the merchant a line that can be selected whatever the game's state, though a
 * higher-weighted line whose condition holds is still preferred to it.
 */
#pragma once
// NoConditionsDialogue: a merchant line that always holds.

#include <string_view>

#include "progression/conditional_dialogue.h"

namespace yg {

template <typename T>
class KindBuilder;

class NoConditionsDialogue : public ConditionalDialogue {
 public:
  using ConditionalDialogue::ConditionalDialogue;
  std::string_view KindName() const override { return "NoConditionsDialogue"; }
  static void Describe(KindBuilder<NoConditionsDialogue>& k);
  bool ConditionMeet() const override { return true; }
};

}  // namespace yg
