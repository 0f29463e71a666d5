#pragma once
// OnExitSetFloat: Sets a float parameter when the state is left.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitSetFloat : public StateBehaviourKind<OnExitSetFloat> {
 public:
  std::string_view KindName() const override { return "OnExitSetFloat"; }
  std::string parameter;
  float value = 0;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitSetFloat>& k);
};

}  // namespace yg
