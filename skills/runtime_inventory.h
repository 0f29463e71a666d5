#pragma once
// RuntimeInventory: the character's items, counted per item ID.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/shared_value_instance.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;
class ItemDatabase;

// Items arrive and leave through the shared events `added` and `removed` (raised by
// InventoryAction). The count of an item is its stack: every effect of the item sees its new
// stack before OnAdd or OnRemove runs. Each held item has a counter object (a copy of
// itemCounterTemplate, child of the inventory) whose value instance holds the count, named
// after the item; dictionaryInventory maps the IDs to those values for the interface. Each time
// it is enabled it starts empty, every item of its database at stack 0 with its effects
// initialized (off their update events), so that a new run's inventory holds nothing of the last.
class RuntimeInventory : public Component {
 public:
  static constexpr std::string_view kKindName = "RuntimeInventory";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RuntimeInventory>& k);

  Ref<ItemDatabase> database;
  // A template carrying a SharedValueInstance<int>; without one, a bare counter object is made.
  Ref<Template> itemCounterTemplate;
  Ref<SharedEvent<std::string>> added;
  Ref<SharedEvent<std::string>> removed;
  // Raised with the item's ID each time a copy is taken in (not when the stack is already full).
  Ref<SharedEvent<std::string>> gained;
  // Total copies of all items.
  Ref<SharedValue<int>> itemCount;
  // Largest count per item.
  ValueRef<int> maxStack = 99;
  Ref<SharedCollection> dictionaryInventory;
  // Raised after every add or remove.
  Signal<> Updated;

  void Add(const std::string& itemID);
  // Puts `count` copies of a kept item back (a resumed run): as many adds, its effects applied
  // as theirs were, but none announced as gained (nothing new was picked up).
  void Restore(const std::string& itemID, int count);
  void Remove(const std::string& itemID);
  bool HasItem(std::string_view id) const;
  // The count of an item, 0 when it is not held.
  int Count(std::string_view id) const;
  // The held item IDs, in the order they arrived.
  std::vector<std::string> ItemIDs() const;
  void UpdateItemCount();
  // Forgets every held item: entries, counters and collection.
  void Dispose();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  using Counter = std::pair<std::string, Ref<SharedValueInstance<int>>>;
  void AddCopy(const std::string& itemID, bool announce);
  Counter* Find(std::string_view id);
  const Counter* Find(std::string_view id) const;
  SharedValueInstance<int>* MakeCounter(const std::string& itemID);
  struct State {
    std::vector<Counter> inventory;
    Ref<SharedEvent<std::string>> addedEvent, removedEvent;
    CallbackId addedId = 0, removedId = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
