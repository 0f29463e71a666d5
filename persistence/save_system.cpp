/*
 * Collects the state of registered persistables into the current save file and hands it back on
 * load. Saving stores each one's state under its ID and then writes the file once; loading reads
 * the file first and then visits the persistables in registration order. Registration keeps plain
 * pointers without ownership, so an object has to be removed before it is destroyed.
 */
#include "persistence/save_system.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflect.h"

namespace yg {

void SaveSystem::Describe(KindBuilder<SaveSystem>& k) {
  k.Field("currentSaveData", &SaveSystem::currentSaveData);
  k.Field("onFinishLoad", &SaveSystem::onFinishLoad);
  k.Field("onFinishSave", &SaveSystem::onFinishSave);
  k.Op("SaveCurrent", &SaveSystem::SaveCurrent);
  k.Op("LoadCurrent", &SaveSystem::LoadCurrent);
  k.Call<SaveFile*>("SetCurrentSave", [](SaveSystem& s, SaveFile* f) { s.SetCurrentSave(f); });
}

void SaveSystem::AddPersistable(IPersistable& p) {
  if (std::find(persistables_.begin(), persistables_.end(), &p) != persistables_.end())
    throw std::runtime_error(p.ToString() + " persistable already inside SaveSystem");
  persistables_.push_back(&p);
}

void SaveSystem::RemovePersistable(IPersistable& p) {
  const auto it = std::find(persistables_.begin(), persistables_.end(), &p);
  if (it == persistables_.end()) throw std::runtime_error(p.ToString() + " persistable is not inside SaveSystem");
  persistables_.erase(it);
}

SaveFile& SaveSystem::RequireFile() const {
  SaveFile* file = File();
  if (!file) throw std::runtime_error("SaveSystem " + Name() + " has no save file");
  return *file;
}

void SaveSystem::SaveCurrent() {
  SaveFile& file = RequireFile();
  // Nothing is cleared first, so entries whose ID has no registered persistable stay in the file.
  for (IPersistable* p : persistables_) file.Set(p->ID(), p->Save());
  file.Save();
  onFinishSave.Invoke();
}

void SaveSystem::LoadCurrent() {
  SaveFile& file = RequireFile();
  file.Load();
  // A persistable's load may change what is registered (wiring reacting to a value); walk a copy.
  const std::vector<IPersistable*> loading = persistables_;
  for (IPersistable* p : loading) {
    // An earlier Load in this pass may have removed p, so the pointer is only compared here and
    // not followed until it is found registered. One added during the pass is not visited.
    if (std::find(persistables_.begin(), persistables_.end(), p) == persistables_.end()) continue;
    try {
      // For an ID absent from the file, Get logs a warning and Load receives an empty string.
      p->Load(file.Get<std::string>(p->ID()));
    } catch (const std::exception& e) {
      LogError(p->ToString() + " persistable could not be loaded: " + e.what());
    }
  }
  onFinishLoad.Invoke();
}

}  // namespace yg
