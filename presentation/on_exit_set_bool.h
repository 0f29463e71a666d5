#pragma once
// OnExitSetBool: Sets a bool parameter when the state is left.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitSetBool : public StateBehaviourKind<OnExitSetBool> {
 public:
  std::string_view KindName() const override { return "OnExitSetBool"; }
  std::string parameter;
  bool value = false;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitSetBool>& k);
};

}  // namespace yg
