#include "persistence/auto_save.h"

#include <filesystem>
#include <system_error>

#include "persistence/save_file.h"
#include "persistence/save_utility.h"
#include "platform/app_info/app_info.h"
#include "platform/storage/atomic_file.h"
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

// A game run without a data folder (tests, benchmarks, tools) keeps nothing. On a first launch
// there is no save and no backup yet: the game starts from its authored values, with nothing to
// report. A save that exists but cannot be read is reported by the load as usual.
void AutoSave::Load() {
  if (Application().persistentDataPath.empty()) return;
  SaveSystem* system = saveSystem.Get();
  if (!system) return;
  if (const SaveFile* file = system->File()) {
    const std::filesystem::path path = SaveUtility::GetPath(file->fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !std::filesystem::exists(BackupPathOf(path), ec)) return;
  }
  system->LoadCurrent();
}

void AutoSave::SaveNow() {
  if (Application().persistentDataPath.empty()) return;
  if (SaveSystem* system = saveSystem.Get()) system->SaveCurrent();
}

void AutoSave::Describe(KindBuilder<AutoSave>& k) {
  k.Field("saveSystem", &AutoSave::saveSystem);
  // Saves at once (a scene about to be left), with the same data-folder rule as the moments.
  k.Op("SaveNow", &AutoSave::SaveNow);
}

}  // namespace yg
