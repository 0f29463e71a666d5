/*
 * Makes ApplyEffect and SetStack callable by wiring; OnAdd and OnRemove are not registered here.
 */
#include "skills/effect.h"

#include "platform/reflect.h"

namespace yg {

void Effect::Describe(KindBuilder<Effect>& k) {
  k.Op("ApplyEffect", &Effect::ApplyEffect);
  k.Op("SetStack", &Effect::SetStack);
}

}  // namespace yg
