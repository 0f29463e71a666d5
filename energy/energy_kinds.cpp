#include "energy/energy_kinds.h"

#include "energy/ads_initializer.h"
#include "energy/analytics_initializer.h"
#include "energy/energy_action.h"
#include "energy/energy_component.h"
#include "energy/refill_button.h"
#include "energy/rewarded_ads.h"
#include "platform/energy/time_based_values_behaviour.h"
#include "platform/reflect.h"

namespace yg {

void RegisterEnergyKinds(TypeRegistry& types) {
  // The time-based values library's scene behaviour, and the game's energy on top of it.
  types.Register<TimeBasedValuesBehaviour>("TimeBasedValuesBehaviour");
  types.Register<EnergyComponent>("EnergyComponent");
  types.Register<EnergyAction>("EnergyAction");
  types.Register<RefillButton>("RefillButton");
  // Rewarded videos and analytics.
  types.Register<AdsInitializer>("AdsInitializer");
  types.Register<RewardedAds>("RewardedAds");
  types.Register<AnalyticsInitializer>("AnalyticsInitializer");
}

}  // namespace yg
