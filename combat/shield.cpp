/*
 * Registers the shield's authored fields by name with the kind builder.
 */
#include "combat/shield.h"

#include "platform/reflect.h"

namespace yg {

void Shield::Describe(KindBuilder<Shield>& k) {
  k.Field("direction", &Shield::direction);
  k.Field("directionAvailables", &Shield::directionAvailables);
}

}  // namespace yg
