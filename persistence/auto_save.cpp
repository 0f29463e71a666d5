#include "persistence/auto_save.h"

#include "platform/reflect.h"

namespace yg {

void AutoSave::OnEnabled() {
  if (HasRunFirst()) Load();
}

void AutoSave::OnFirstRun() { Load(); }

void AutoSave::OnApplicationPause(bool paused) {
  if (paused) SaveNow();
}

void AutoSave::OnApplicationQuit() { SaveNow(); }

void AutoSave::Load() {
  if (SaveSystem* system = saveSystem.Get()) system->LoadCurrent();
}

void AutoSave::SaveNow() {
  if (SaveSystem* system = saveSystem.Get()) system->SaveCurrent();
}

void AutoSave::Describe(KindBuilder<AutoSave>& k) { k.Field("saveSystem", &AutoSave::saveSystem); }

}  // namespace yg
