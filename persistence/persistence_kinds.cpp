#include "persistence/persistence_kinds.h"

#include "persistence/auto_save.h"
#include "persistence/persistable.h"
#include "persistence/persistables.h"
#include "persistence/save_file.h"
#include "persistence/save_system.h"
#include "platform/reflect.h"

namespace yg {

void RegisterPersistenceKinds(TypeRegistry& types) {
  // The save file and the objects kept in it.
  types.Register<SaveFile>("SaveFile");
  types.Register<SaveSystem>("SaveSystem");
  types.Register<Persistable>("Persistable");
  types.Register<Persistables>("Persistables");
  types.Register<AutoSave>("AutoSave");
}

}  // namespace yg
