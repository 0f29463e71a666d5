#pragma once
// LockedInventory: a set of item IDs without counts, whose items' effects follow the set.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_string_list.h"

namespace yg {

template <typename T>
class KindBuilder;
class ItemDatabase;

// Listens to its list: an ID added runs the item's OnAdd, an ID removed its OnRemove; neither
// touches the stack. The list is a set: an ID added while already present is taken out again
// at once and runs nothing, so each ID's effects are added once.
class LockedInventory : public Component {
 public:
  static constexpr std::string_view kKindName = "LockedInventory";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<LockedInventory>& k);

  Ref<ItemDatabase> database;
  Ref<SharedStringList> inventory;
  // The IDs present when the component first ran.
  std::vector<std::string> lockedInventory;

  void OnAdd(const std::string& item);
  void OnRemove(const std::string& item);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  struct State {
    Ref<SharedStringList> list;
    CallbackId addedId = 0, removedId = 0;
    // Set while a repeated ID is taken back out, so its removal runs nothing.
    bool refusing = false;
  };
  RunState<State> state_;
};

}  // namespace yg
