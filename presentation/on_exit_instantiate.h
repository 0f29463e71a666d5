#pragma once
// OnExitInstantiate: When the state is left, makes a copy of a template at the state machine's position, unrotated.

#include "platform/animation/state_behaviour.h"
#include "platform/content/template.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitInstantiate : public StateBehaviourKind<OnExitInstantiate> {
 public:
  std::string_view KindName() const override { return "OnExitInstantiate"; }
  Ref<Template> template_;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitInstantiate>& k);
};

}  // namespace yg
