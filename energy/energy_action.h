#pragma once
// EnergyAction: a shared action that spends, grants or sets energy.

#include <string_view>

#include "platform/reactive/shared_action.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnergyAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "EnergyAction"; }
  static void Describe(KindBuilder<EnergyAction>& k);

  void Add(int amount);
  // Refused with a warning (nothing spent) beyond the current amount.
  void Use(int amount);
  void Set(int amount);
  using SharedAction::Do;
  // Invoked with an amount, the action spends it.
  void Do(int amount) override { Use(amount); }
};

}  // namespace yg
