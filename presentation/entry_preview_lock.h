#pragma once
// EntryPreviewLock: marks an encyclopedia tile whose entry is still hidden (its progress below
// the threshold): raises onLocked with whether it is, when it first runs (the list has set the
// tile's entry by then) and on UpdateUI.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "progression/entry_preview_ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class EntryPreviewLock : public Component {
 public:
  static constexpr std::string_view kKindName = "EntryPreviewLock";
  static void Describe(KindBuilder<EntryPreviewLock>& k);

  Ref<EntryPreviewUI> preview;
  BoolSignal onLocked;

  // Whether the tile's entry is hidden; a tile without an entry counts as hidden.
  bool Locked() const;
  void UpdateUI() { onLocked.Invoke(Locked()); }
  void OnFirstRun() override { UpdateUI(); }
};

}  // namespace yg
