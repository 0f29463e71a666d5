#pragma once
// State behaviours: authored objects attached to states of an animator controller. The
// controller holds the authored ones (data assets); each Animator makes its own copies
// when it starts, so run-time fields are per state machine.
//
// A behaviour kind derives from StateBehaviourKind<Self> (or StateBehaviourKind<Self, Base>
// for a deeper base), which gives it the copy the animator needs, and describes itself with
// `k.Base<StateBehaviour>()` (or its base kind).

#include <memory>

#include "platform/engine/data_asset.h"

namespace yg {

class Animator;

class StateBehaviour : public DataAsset {
 public:
  std::string_view KindName() const override { return "StateBehaviour"; }

  // The state was entered: after the previous state's behaviours heard OnStateExit.
  virtual void OnStateEnter(Animator& /*animator*/) {}
  // Every frame while the state is current, after its time advanced.
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  // The state is left (a transition, Play, or the animator being disabled).
  virtual void OnStateExit(Animator& /*animator*/) {}
  // The animator that owns this copy was enabled or disabled (subscribe and unsubscribe here).
  virtual void OnAnimatorEnabled(Animator& /*animator*/) {}
  virtual void OnAnimatorDisabled(Animator& /*animator*/) {}

  // A copy for one animator.
  virtual std::unique_ptr<StateBehaviour> Clone() const = 0;
};

template <typename Self, typename Base = StateBehaviour>
class StateBehaviourKind : public Base {
 public:
  using Base::Base;
  std::unique_ptr<StateBehaviour> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace yg
