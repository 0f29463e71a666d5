/*
 * Declares a state behaviour that holds a live event subscription, and so needs its own copy and
 * destruction rules beside the enter, update and exit hooks.
 */
#pragma once
// OnUpdateCheckEvent: While the state is current, a raise of sharedEvent sets a trigger parameter at the next update.

#include <string>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnUpdateCheckEvent : public StateBehaviourKind<OnUpdateCheckEvent> {
 public:
  std::string_view KindName() const override { return "OnUpdateCheckEvent"; }
  OnUpdateCheckEvent() = default;
  // Leaves out the subscription members: the registered callback captures the source object, so a
  // copy must not unsubscribe it.
  OnUpdateCheckEvent(const OnUpdateCheckEvent& o)
      : StateBehaviourKind(o), sharedEvent(o.sharedEvent), parameter(o.parameter), trigger(o.trigger) {}
  // Covers destruction while still subscribed; after a normal exit subscribed_ is null and this
  // does nothing.
  ~OnUpdateCheckEvent() override {
    if (SharedEventBase* e = subscribed_.Get()) e->UnsubscribeVoid(subscription_);
  }

 private:
  // The event actually subscribed to, so unsubscribing still reaches it if sharedEvent is
  // reassigned meanwhile.
  Ref<SharedEventBase> subscribed_;
  CallbackId subscription_ = 0;

 public:
  Ref<SharedEventBase> sharedEvent;
  std::string parameter;
  bool trigger = false;
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnUpdateCheckEvent>& k);
};

}  // namespace yg
