/*
 * Turns requests to add or remove items into events carrying an item ID; it does not change the
 * inventory collection itself. The overloads and the random variants all end in Add(id) or
 * Remove(id), which raise the events. The collection is read to check what is held and to draw a
 * random item for removal.
 */
#include "skills/inventory_action.h"

#include <stdexcept>
#include <vector>

#include "foundation/array_utility.h"
#include "platform/reflect.h"
#include "skills/item_database.h"

namespace yg {

void InventoryAction::Describe(KindBuilder<InventoryAction>& k) {
  k.Base<SharedAction>();
  k.Field("database", &InventoryAction::database);
  k.Field("inventory", &InventoryAction::inventory);
  k.Field("added", &InventoryAction::added);
  k.Field("removed", &InventoryAction::removed);
  // Add and Remove are overloaded, so each cast picks the member function that is registered under
  // the shared name.
  k.Op("Add", static_cast<void (InventoryAction::*)(const std::string&)>(&InventoryAction::Add));
  k.Op("Add", static_cast<void (InventoryAction::*)(Item*)>(&InventoryAction::Add));
  k.Op("Remove", static_cast<void (InventoryAction::*)(const std::string&)>(&InventoryAction::Remove));
  k.Op("Remove", static_cast<void (InventoryAction::*)(Item*)>(&InventoryAction::Remove));
  k.Op("AddRandomItem", &InventoryAction::AddRandomItem);
  k.Op("AddRandomItems", &InventoryAction::AddRandomItems);
  k.Op("RemoveRandomItem", &InventoryAction::RemoveRandomItem);
  k.Op("RemoveRandomItems", &InventoryAction::RemoveRandomItems);
}

void InventoryAction::Add(const std::string& id) {
  if (SharedEvent<std::string>* e = added.Get()) e->Raise(id);
  else LogWarning("InventoryAction has no added event");
}

void InventoryAction::Add(Item* item) {
  if (item) Add(item->ID());
}

// An ID that is not held raises nothing, so listeners are not asked to remove an absent item. A
// missing removed event is passed over silently, whereas Add logs a warning.
void InventoryAction::Remove(const std::string& id) {
  const SharedCollection* held = inventory.Get();
  if (!held || !held->Contains(id)) return;
  if (SharedEvent<std::string>* e = removed.Get()) e->Raise(id);
}

void InventoryAction::Remove(Item* item) {
  if (item) Remove(item->ID());
}

void InventoryAction::AddRandomItem() {
  ItemDatabase* db = database.Get();
  if (!db) throw std::runtime_error("RandomItem() Error");
  const Ref<Item> drawn = ArrayUtility::RandomItem(db->Datas(), -1);
  // A drawn entry whose reference is empty adds nothing, so AddRandomItems can add fewer items
  // than its count.
  if (const Item* item = drawn.Get()) Add(item->ID());
}

void InventoryAction::AddRandomItems(int count) {
  // The draws are independent, so the same item can come up more than once.
  for (int i = 0; i < count; ++i) AddRandomItem();
}

void InventoryAction::RemoveRandomItem() {
  const SharedCollection* held = inventory.Get();
  if (!held || held->Count() == 0) return;
  std::vector<std::string> keys;
  // The draw is made over keys, so how many copies are held under a key does not change its chance
  // of being picked.
  for (size_t i = 0; i < held->Count(); ++i) keys.push_back(held->KeyAt(i));
  Remove(ArrayUtility::RandomItem(keys, -1));
}

void InventoryAction::RemoveRandomItems(int count) {
  // Each pass reads the collection afresh, so it sees earlier removals only once a listener has
  // applied them. When nothing is left, the remaining passes do nothing.
  for (int i = 0; i < count; ++i) RemoveRandomItem();
}

}  // namespace yg
