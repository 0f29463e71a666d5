#pragma once
// DamageableAnimator: shows the facing of one shield of a damageable on a state machine.

#include <string>
#include <string_view>

#include "combat/damageable.h"
#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;

// Sets the integer parameter `shieldDirectionParameter` to the number of the direction of
// shields[shieldIndex] when created and after every landed hit (the shields have turned by then).
class DamageableAnimator : public Component {
 public:
  static constexpr std::string_view kKindName = "DamageableAnimator";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<DamageableAnimator>& k);

  Ref<Damageable> damageable;
  Ref<Animator> animator;
  std::string shieldDirectionParameter = "ShieldDirection0";
  int shieldIndex = 0;

  DamageableAnimator() = default;

  // Shows the shield's current direction; the argument is not used. A shieldIndex that names
  // no shield logs an error and shows nothing.
  void DamageDirection(Direction direction);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  // The subscription is this object's own: a template copy starts without it.
  struct State {
    Ref<Damageable> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
