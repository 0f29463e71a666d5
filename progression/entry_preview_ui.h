#pragma once
// EntryPreviewUI: one tile of the encyclopedia list.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

template <typename T>
class KindBuilder;

class EntryPreviewUI : public Component {
 public:
  static constexpr std::string_view kKindName = "EntryPreviewUI";
  static void Describe(KindBuilder<EntryPreviewUI>& k);

  Ref<Image> icon;
  Ref<Text> entryName;
  ValueRef<std::string> outputId;
  Ref<EncyclopediaEntry> entry;

  void SetPreview(EncyclopediaEntry* shown);
  // Writes the entry's ID (its title) to outputId; the tile's button calls it.
  void OutputId();
};

}  // namespace yg
