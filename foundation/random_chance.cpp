#include "foundation/random_chance.h"

#include "platform/random/random.h"

namespace yg {

void RandomChance::RandomEvent() {
  if (GlobalRandom().Value() <= Chance()) OnChanceTrue.Invoke();
  else OnChanceFalse.Invoke();
}

}  // namespace yg
