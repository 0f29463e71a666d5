#include "foundation/base_action.h"

#include "platform/reflect.h"

namespace yg {

void BaseAction::Describe(KindBuilder<BaseAction>& k) {
  // Act is virtual: wiring that calls it on any action kind runs that kind's own Act.
  k.Op("Act", &BaseAction::Act);
}

}  // namespace yg
