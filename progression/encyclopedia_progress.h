#pragma once
// EncyclopediaProgress: adds progress to an entry and announces the entry when its progress
// lands on the threshold; base of the progress givers.

#include <string_view>

#include "platform/engine/component.h"
#include "progression/encyclopedia_entry.h"
#include "progression/encyclopedia_entry_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class EncyclopediaProgress : public Component {
 public:
  static constexpr std::string_view kKindName = "EncyclopediaProgress";
  static void Describe(KindBuilder<EncyclopediaProgress>& k);

  // The last entry worked on, or an authored one.
  Ref<EncyclopediaEntry> entry;
  EncyclopediaEntryEvent OnUnlocked;

  // Nothing without an entry; OnUnlocked when the new progress equals the threshold exactly
  // (a step that jumps over it announces nothing).
  void AddProgress(EncyclopediaEntry* target, int progress);
};

}  // namespace yg
