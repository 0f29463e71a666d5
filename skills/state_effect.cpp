/*
 * Compares the applied state with the effect's own stateType and raises onStateApplied only on an
 * exact, case-sensitive match.
 */
#include "skills/state_effect.h"

#include "platform/reflect.h"

namespace yg {

void StateEffect::Describe(KindBuilder<StateEffect>& k) {
  k.Base<Observable>();
  k.Field("stateType", &StateEffect::stateType);
  k.Field("onStateApplied", &StateEffect::onStateApplied);
}

void StateEffect::ApplyState(const std::string& state, float) {
  if (state == stateType.Value()) onStateApplied.Invoke();
}

}  // namespace yg
