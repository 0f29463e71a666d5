#include "foundation/init_random_state.h"

#include "platform/random/random.h"

namespace yg {

void InitRandomState::OnFirstRun() { GlobalRandom().Seed(seed.Value()); }

}  // namespace yg
