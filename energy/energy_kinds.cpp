#include "energy/energy_kinds.h"

#include "platform/reflect.h"

namespace yg {

void RegisterEnergyKinds(TypeRegistry& types) {
  (void)types;
}

}  // namespace yg
