/*
 * Compares the incoming state with the effect's own before handing over to StateEffect; a call for
 * another state ends here.
 */
#include "skills/exemple_effect.h"

#include "platform/reflect.h"

namespace yg {

void ExempleEffect::Describe(KindBuilder<ExempleEffect>& k) { k.Base<StateEffect>(); }

void ExempleEffect::ApplyState(const std::string& state, float duration) {
  if (state != stateType.Value()) return;
  StateEffect::ApplyState(state, duration);
}

}  // namespace yg
