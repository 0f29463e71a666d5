/*
 * Forwards an animator state's enter and exit callbacks as a named event. Both callbacks test
 * their own bit of `trigger` and share Relay, which finds the receiver on the animator's object at
 * the time of the call.
 */
#include "presentation/send_state_event.h"

#include "platform/animation/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "presentation/state_animation_events.h"

namespace yg {

void SendStateEvent::OnStateEnter(Animator& animator) {
  // A bit test, not an equality, so the combined value 3 passes here and in OnStateExit, while
  // None passes neither.
  if (static_cast<int>(trigger) & static_cast<int>(TriggerType::Enter)) Relay(animator);
}

void SendStateEvent::OnStateExit(Animator& animator) {
  if (static_cast<int>(trigger) & static_cast<int>(TriggerType::Exit)) Relay(animator);
}

void SendStateEvent::Relay(Animator& animator) const {
  // Without a StateAnimationEvents on that object the event is dropped silently.
  if (StateAnimationEvents* events = animator.Owner().GetComponent<StateAnimationEvents>())
    events->TriggerEvent(eventName.Value());
}

void SendStateEvent::Describe(KindBuilder<SendStateEvent>& k) {
  k.Base<StateBehaviour>();
  k.Field("eventName", &SendStateEvent::eventName);
  k.Field("trigger", &SendStateEvent::trigger);
}

}  // namespace yg
