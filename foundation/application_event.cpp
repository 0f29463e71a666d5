#include "foundation/application_event.h"

namespace yg {

void ApplicationEvent::OnApplicationPause(bool paused) { onApplicationPause.Invoke(paused); }

void ApplicationEvent::OnApplicationQuit() { onApplicationQuit.Invoke(); }

}  // namespace yg
