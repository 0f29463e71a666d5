/*
 * Looks up authored entries by name and invokes their signals. Entries that share a name all fire
 * in list order, and a name with no entry does nothing.
 */
#include "presentation/state_animation_events.h"

#include "platform/reflect.h"

namespace yg {

void StateAnimationEvents::StateEvent::Describe(KindBuilder<StateEvent>& k) {
  k.Field("eventName", &StateEvent::eventName);
  k.Field("reponse", &StateEvent::reponse);
}

// The size is read again on each pass, so an entry appended by a response is also checked.
void StateAnimationEvents::TriggerEvent(const std::string& eventName) {
  // Index loop: a response may change the list.
  for (size_t i = 0; i < stateEvents.size(); ++i)
    if (stateEvents[i].eventName.Value() == eventName) stateEvents[i].reponse.Invoke();
}

// A null constant raises nothing.
void StateAnimationEvents::TriggerEventConstant(SharedConstant<std::string>* constant) {
  if (constant) TriggerEvent(constant->Value());
}

void StateAnimationEvents::Describe(KindBuilder<StateAnimationEvents>& k) {
  k.Field("stateEvents", &StateAnimationEvents::stateEvents);
  k.Op("TriggerEvent", &StateAnimationEvents::TriggerEvent);
  k.Op("TriggerEventConstant", &StateAnimationEvents::TriggerEventConstant);
}

}  // namespace yg
