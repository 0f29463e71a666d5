#pragma once
// EncyclopediaEntry: one entry of the encyclopedia, with its notes and the progress that reveals them.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"
#include "progression/localized_text.h"

namespace yg {

template <typename T>
class KindBuilder;

class EncyclopediaEntry : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "EncyclopediaEntry"; }
  static void Describe(KindBuilder<EncyclopediaEntry>& k);

  // Sprite name of the picture.
  std::string preview;
  // Localization key of the title.
  std::string entryTitle;
  // The notes, in reveal order.
  std::vector<LocalizedText> entryTexts;
  // Accumulated progress.
  int progress = 0;
  // Progress per revealed note.
  int unlockTreshold = 1;
  // What gives the entry progress, shown on its locked notes ("Pick it up in a run"); empty:
  // the page's own words.
  std::string unlockHint;

  // "WIP" when the title key is empty or exactly "[]", otherwise its text in the current language.
  std::string EntryTitle() const;
  const std::string& Preview() const { return preview; }
  // The entry's key in its database: its title.
  std::string ID() const override { return EntryTitle(); }
  const std::vector<LocalizedText>& EntryTexts() const { return entryTexts; }
  int Progress() const { return progress; }
  int UnlockTreshold() const { return unlockTreshold; }
  // Saturates at the ends of int.
  void AddProgress(int amount);
  // Notes revealed: progress / unlockTreshold (/ 1 for a threshold of 0), within 0..notes.
  int UnlockedNotes() const;
  // Whether the progress stands exactly on the threshold (the moment the entry unlocks).
  bool UnlockedNote() const { return progress != 0 && progress == unlockTreshold; }
};

}  // namespace yg
