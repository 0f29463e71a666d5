#pragma once
// EntryGroupUI: the encyclopedia list, one preview tile per entry.

#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "progression/encyclopedia_entry_database.h"
#include "progression/entry_preview_ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class EntryGroupUI : public Component {
 public:
  static constexpr std::string_view kKindName = "EntryGroupUI";
  static void Describe(KindBuilder<EntryGroupUI>& k);

  Ref<EncyclopediaEntryDatabase> database;
  // Carries an EntryPreviewUI.
  Ref<Template> previewTemplate;
  std::vector<Ref<EntryPreviewUI>> entries;

  // Destroys the tiles made before and makes one per entry of the database, in order.
  void UpdateUI();
  void OnFirstRun() override { UpdateUI(); }
};

}  // namespace yg
