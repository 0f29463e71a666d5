#pragma once
// StateAffecter: applies a named state to the StateEffects of what its collider touches.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/collider_observer.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/value_ref.h"
#include "skills/state_effect.h"

namespace yg {

template <typename T>
class KindBuilder;

class StateAffecter : public ColliderObserver<StateEffect> {
 public:
  static constexpr std::string_view kKindName = "StateAffecter";
  // Describes its authored fields.
  static void Describe(KindBuilder<StateAffecter>& k);

  ValueRef<std::string> stateType = std::string("Default");
  // Applies when greater than a uniform draw in [0, 1]: any value above 1 always applies.
  ValueRef<float> changeToApply = 100.0f;
  ValueRef<float> duration = 1.0f;

  // Every StateEffect on the last collider's object and its ancestors.
  const std::vector<Ref<StateEffect>>& StateEffects() const { return state_->stateEffects; }

  StateEffect* TryGetObservable(Collider& other, bool& found) override;
  void Notify(StateEffect& observable) override;

 private:
  struct State {
    std::vector<Ref<StateEffect>> stateEffects;
    std::vector<StateEffect*> scratch;
  };
  RunState<State> state_;
};

}  // namespace yg
