/*
 * Each OnFrame raises the shared event first, if one is set, and then invokes the component's own
 * signal.
 */
#include "skills/update_event_raiser.h"

#include "platform/reflect.h"

namespace yg {

void UpdateEventRaiser::Describe(KindBuilder<UpdateEventRaiser>& k) {
  k.Field("event", &UpdateEventRaiser::event);
  k.Field("onUpdate", &UpdateEventRaiser::onUpdate);
}

void UpdateEventRaiser::OnFrame() {
  if (SharedEvent<>* e = event.Get()) e->Raise();
  onUpdate.Invoke();
}

}  // namespace yg
