#pragma once
// OnEnterSetBoolVariable: Sets a bool shared value when the state is entered.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetBoolVariable : public StateBehaviourKind<OnEnterSetBoolVariable> {
 public:
  std::string_view KindName() const override { return "OnEnterSetBoolVariable"; }
  Ref<SharedValue<bool>> boolVariable;
  ValueRef<bool> value = false;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetBoolVariable>& k);
};

}  // namespace yg
