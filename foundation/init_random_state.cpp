/*
 * Seeds the global generator from the authored value; draws made before this first run are
 * unaffected.
 */
#include "foundation/init_random_state.h"

#include "platform/random/random.h"
#include "platform/reflect.h"

namespace yg {

void InitRandomState::OnFirstRun() { GlobalRandom().Seed(seed.Value()); }

void InitRandomState::Describe(KindBuilder<InitRandomState>& k) {
  k.Field("seed", &InitRandomState::seed);
}

}  // namespace yg
