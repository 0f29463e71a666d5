/*
 * Forwards the engine's pause and quit callbacks straight to signals, keeping no state, so
 * authored wiring can react to them.
 */
#include "foundation/application_event.h"

#include "platform/reflect.h"

namespace yg {

void ApplicationEvent::OnApplicationPause(bool paused) { onApplicationPause.Invoke(paused); }

void ApplicationEvent::OnApplicationQuit() { onApplicationQuit.Invoke(); }

void ApplicationEvent::Describe(KindBuilder<ApplicationEvent>& k) {
  k.Field("onApplicationPause", &ApplicationEvent::onApplicationPause);
  k.Field("onApplicationQuit", &ApplicationEvent::onApplicationQuit);
}

}  // namespace yg
