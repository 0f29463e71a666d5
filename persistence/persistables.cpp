#include "persistence/persistables.h"

#include "platform/reflect.h"

namespace yg {

void Persistables::OnEnabled() {
  SaveSystem* system = saveSystem.Get();
  if (!system) return;
  for (Persistable& p : persistables) {
    if (!p.object) {
      LogWarning("Persistable reference is null");
      continue;
    }
    system->AddPersistable(p);
  }
}

void Persistables::OnDisabled() {
  SaveSystem* system = saveSystem.Get();
  if (!system) return;
  for (Persistable& p : persistables) {
    if (!p.object) {
      LogWarning("Persistable reference is null");
      continue;
    }
    system->RemovePersistable(p);
  }
}

void Persistables::Describe(KindBuilder<Persistables>& k) {
  k.Field("saveSystem", &Persistables::saveSystem);
  k.Field("persistables", &Persistables::persistables);
}

}  // namespace yg
