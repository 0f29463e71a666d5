/*
 * Picks one of two signals with a single random draw.
 */
#include "foundation/random_chance.h"

#include "platform/random/random.h"
#include "platform/reflect.h"

namespace yg {

void RandomChance::RandomEvent() {
  // A chance of 25 becomes 0.25, so a draw of 0.25 still raises OnChanceTrue.
  if (GlobalRandom().Value() <= Chance()) OnChanceTrue.Invoke();
  else OnChanceFalse.Invoke();
}

void RandomChance::Describe(KindBuilder<RandomChance>& k) {
  k.Field("chance", &RandomChance::chance).Range(0, 100);
  k.Field("OnChanceTrue", &RandomChance::OnChanceTrue);
  k.Field("OnChanceFalse", &RandomChance::OnChanceFalse);
  k.Op("RandomEvent", &RandomChance::RandomEvent);
}

}  // namespace yg
