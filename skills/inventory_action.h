#pragma once
// InventoryAction: the shared action that adds items to and removes them from the inventory.

#include <string>
#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_event.h"

namespace yg {

template <typename T>
class KindBuilder;
class Item;
class ItemDatabase;

// Raises the events RuntimeInventory listens to.
class InventoryAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "InventoryAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<InventoryAction>& k);

  Ref<ItemDatabase> database;
  // The inventory's dictionaryInventory: what is held.
  Ref<SharedCollection> inventory;
  Ref<SharedEvent<std::string>> added;
  Ref<SharedEvent<std::string>> removed;

  using SharedAction::Do;
  // Add(id).
  void Do(const std::string& id) override { Add(id); }
  // Raises `added` with the ID.
  void Add(const std::string& id);
  void Add(Item* item);
  // Raises `removed` with the ID when it is held; nothing otherwise.
  void Remove(const std::string& id);
  void Remove(Item* item);
  // Adds an item drawn uniformly from the database's whole list. Throws "RandomItem() Error"
  // on an empty database.
  void AddRandomItem();
  // `count` fresh draws; nothing below 1.
  void AddRandomItems(int count);
  // Removes one held item drawn uniformly; nothing when none is held.
  void RemoveRandomItem();
  void RemoveRandomItems(int count);
};

}  // namespace yg
