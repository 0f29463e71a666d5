/*
 * Passes the component's timeout to the application-wide setting; assigning the field has no
 * effect there until SetSleepTimeout runs, as enabling does.
 */
#include "persistence/screen_settings.h"

#include "platform/app_info/app_info.h"
#include "platform/reflect.h"

namespace yg {

void ScreenSettings::SetSleepTimeout(int seconds) { Application().sleepTimeout = seconds; }

void ScreenSettings::Describe(KindBuilder<ScreenSettings>& k) {
  k.Field("sleepTimeout", &ScreenSettings::sleepTimeout);
  k.Op("SetSleepTimeout", &ScreenSettings::SetSleepTimeout);
}

}  // namespace yg
