#pragma once
// OnUpdateSetBool: While the state is current, writes a bool shared value into a bool parameter whenever it
// differs from the last value written.

#include <string>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnUpdateSetBool : public StateBehaviourKind<OnUpdateSetBool> {
 public:
  std::string_view KindName() const override { return "OnUpdateSetBool"; }
  std::string paramater;
  Ref<SharedValue<bool>> value;
  bool lastValue = false;
  void OnStateUpdate(Animator& animator) override;
  static void Describe(KindBuilder<OnUpdateSetBool>& k);
};

}  // namespace yg
