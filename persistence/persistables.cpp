/*
 * Adds the listed records to the save system on enable and removes them on disable, with one loop
 * serving both.
 */
#include "persistence/persistables.h"

#include "platform/reflect.h"

namespace yg {

void Persistables::OnEnabled() {
  ForEachRecord([](SaveSystem& system, Persistable& p) { system.AddPersistable(p); });
}

void Persistables::OnDisabled() {
  ForEachRecord([](SaveSystem& system, Persistable& p) { system.RemovePersistable(p); });
}

// `apply` is a plain function pointer, so the lambdas given to it cannot capture; the system
// reaches them as an argument.
void Persistables::ForEachRecord(void (*apply)(SaveSystem&, Persistable&)) {
  SaveSystem* system = saveSystem.Get();
  if (!system) return;
  for (Persistable& p : persistables) {
    if (!p.object) {
      LogWarning("Persistable reference is null");
      continue;
    }
    apply(*system, p);
  }
}

void Persistables::Describe(KindBuilder<Persistables>& k) {
  k.Field("saveSystem", &Persistables::saveSystem);
  k.Field("persistables", &Persistables::persistables);
}

}  // namespace yg
