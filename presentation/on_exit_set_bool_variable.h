#pragma once
// OnExitSetBoolVariable: Sets a bool shared value when the state is left.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitSetBoolVariable : public StateBehaviourKind<OnExitSetBoolVariable> {
 public:
  std::string_view KindName() const override { return "OnExitSetBoolVariable"; }
  Ref<SharedValue<bool>> boolVariable;
  ValueRef<bool> value = false;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitSetBoolVariable>& k);
};

}  // namespace yg
