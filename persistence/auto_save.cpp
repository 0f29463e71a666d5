#include "persistence/auto_save.h"

#include "platform/app_info/app_info.h"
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

// A game run without a data folder (tests, benchmarks, tools) keeps nothing.
void AutoSave::Load() {
  if (Application().persistentDataPath.empty()) return;
  if (SaveSystem* system = saveSystem.Get()) system->LoadCurrent();
}

void AutoSave::SaveNow() {
  if (Application().persistentDataPath.empty()) return;
  if (SaveSystem* system = saveSystem.Get()) system->SaveCurrent();
}

void AutoSave::Describe(KindBuilder<AutoSave>& k) { k.Field("saveSystem", &AutoSave::saveSystem); }

}  // namespace yg
