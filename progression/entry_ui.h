#pragma once
// EntryUI: an encyclopedia entry's page: its revealed notes, and for each hidden note the
// progress it still needs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/encyclopedia_entry_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class EntryUI : public Component {
 public:
  static constexpr std::string_view kKindName = "EntryUI";
  static void Describe(KindBuilder<EntryUI>& k);

  Ref<EncyclopediaEntryDatabase> database;
  Ref<Image> icon;
  Ref<Text> title;
  // A UI text.
  Ref<Template> entryTextTemplate;
  // A hidden note, with a child "Group" holding a child "Number" with a UI text.
  Ref<Template> lockedTemplate;
  std::vector<Ref<Text>> texts;
  std::vector<Ref<SceneObject>> lockedObject;
  std::string currentID;
  // Localization key of the words on a locked note (its "Label" text) when the entry has no
  // unlock hint of its own; empty: the template's words.
  std::string neededText;

  // Shows the entry `id`; an unknown ID leaves the page as it was.
  void SetId(const std::string& id);
  void Refresh();
};

}  // namespace yg
