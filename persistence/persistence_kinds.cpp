#include "persistence/persistence_kinds.h"

#include "platform/reflect.h"

namespace yg {

void RegisterPersistenceKinds(TypeRegistry& types) {
  (void)types;
}

}  // namespace yg
