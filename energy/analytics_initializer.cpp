/*
 * Hands the authored flag to the analytics service on every enable, so a change made while
 * disabled takes effect at the next one.
 */
#include "energy/analytics_initializer.h"

#include "platform/analytics/analytics_service.h"
#include "platform/app_info/app_info.h"
#include "platform/reflect.h"

namespace yg {

void AnalyticsInitializer::OnEnabled() {
  Analytics().SetInitializeOnStartup(Application().isEditor ? false : initializeOnStartup);
}

void AnalyticsInitializer::Describe(KindBuilder<AnalyticsInitializer>& k) {
  k.Field("initializeOnStartup", &AnalyticsInitializer::initializeOnStartup);
}

}  // namespace yg
