#pragma once
// OnUpdateSetFloat: While the state is current, writes a float shared value into a float parameter every frame.

#include <string>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnUpdateSetFloat : public StateBehaviourKind<OnUpdateSetFloat> {
 public:
  std::string_view KindName() const override { return "OnUpdateSetFloat"; }
  std::string paramater;
  Ref<SharedValue<float>> value;
  void OnStateUpdate(Animator& animator) override;
  static void Describe(KindBuilder<OnUpdateSetFloat>& k);
};

}  // namespace yg
