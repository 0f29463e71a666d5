#pragma once
// SaveSystem: the persistables taking part in saves, and the save file they go into.

#include <string_view>
#include <vector>

#include "persistence/i_persistable.h"
#include "persistence/save_file.h"
#include "platform/engine/data_asset.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class SaveSystem : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SaveSystem"; }
  static void Describe(KindBuilder<SaveSystem>& k);

  // The save file in use.
  Ref<SaveFile> currentSaveData;
  Signal<> onFinishLoad;
  Signal<> onFinishSave;

  SaveFile* File() const { return currentSaveData.Get(); }
  void SetCurrentSave(SaveFile* saveFile) { currentSaveData = saveFile; }

  // Appends `p`; throws "<p> persistable already inside SaveSystem" when it is registered.
  void AddPersistable(IPersistable& p);
  // Removes `p`; throws "<p> persistable is not inside SaveSystem" when it is not registered.
  void RemovePersistable(IPersistable& p);
  const std::vector<IPersistable*>& Persistables() const { return persistables_; }

  // Stores every persistable's state under its ID, writes the file, raises onFinishSave.
  void SaveCurrent();
  // Reads the file, hands every persistable its stored text, raises onFinishLoad. A file that
  // cannot be read throws before any persistable is touched. A persistable whose text cannot be
  // applied logs an error naming it; the others are loaded all the same.
  void LoadCurrent();

  // A freshly loaded asset starts with no persistables.
  void OnEnabled() override { persistables_.clear(); }

 private:
  SaveFile& RequireFile() const;
  std::vector<IPersistable*> persistables_;
};

}  // namespace yg
