/*
 * Bridges a shared event to an animator trigger: entry subscribes, a raise only sets a flag, the
 * next update turns that flag into the trigger, and exit unsubscribes.
 */
#include "presentation/on_update_check_event.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnUpdateCheckEvent::OnStateEnter(Animator& /*animator*/) {
  if (SharedEventBase* e = sharedEvent.Get()) {
    subscription_ = e->SubscribeVoid([this] { trigger = true; });
    subscribed_ = e;
  }
}

void OnUpdateCheckEvent::OnStateUpdate(Animator& animator) {
  if (!trigger) return;
  animator.SetTrigger(parameter);
  // Clearing the flag makes several raises between two updates count as one trigger.
  trigger = false;
}

void OnUpdateCheckEvent::OnStateExit(Animator& /*animator*/) {
  if (SharedEventBase* e = subscribed_.Get()) e->UnsubscribeVoid(subscription_);
  subscribed_ = nullptr;
}

void OnUpdateCheckEvent::Describe(KindBuilder<OnUpdateCheckEvent>& k) {
  k.Base<StateBehaviour>();
  k.Field("sharedEvent", &OnUpdateCheckEvent::sharedEvent);
  k.Field("parameter", &OnUpdateCheckEvent::parameter);
  k.Field("trigger", &OnUpdateCheckEvent::trigger);
}

}  // namespace yg
