/*
 * Ties a subscription on a shared event to the component's enabled state, with OnEnabled recording
 * what OnDisabled needs to undo it.
 */
#include "foundation/event_listener.h"

#include "platform/reflect.h"

namespace yg {

void EventListener::OnEnabled() {
  SharedEvent<void>* e = event.Get();
  if (!e) return;
  // Kept apart from the authored field, so unsubscribing reaches the right event even if the field
  // has been reassigned since.
  state_->subscribed = e;
  state_->subscription = e->Subscribe([this] { response.Invoke(); });
}

void EventListener::OnDisabled() {
  if (SharedEvent<void>* e = state_->subscribed.Get()) e->Unsubscribe(state_->subscription);
  state_->subscribed = nullptr;
  state_->subscription = 0;
}

void EventListener::Describe(KindBuilder<EventListener>& k) {
  k.Field("event", &EventListener::event);
  k.Field("response", &EventListener::response);
}

}  // namespace yg
