#include "presentation/presentation_kinds.h"

#include "platform/reflect.h"

namespace yg {

void RegisterPresentationKinds(TypeRegistry& types) {
  (void)types;
}

}  // namespace yg
