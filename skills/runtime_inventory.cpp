/*
 * Counts the copies held of each item and keeps the counter object, the dictionary and the stack
 * on the item's effects in step. Subscriptions made in OnCreated bring IDs to Add and Remove,
 * which change the counter first, then hand the new stack to the item, then refresh the total and
 * raise Updated. OnEnabled empties the inventory and resets the database's items, so copies have
 * to be added or restored after it.
 */
#include "skills/runtime_inventory.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "skills/item_database.h"

namespace yg {

void RuntimeInventory::Describe(KindBuilder<RuntimeInventory>& k) {
  k.Field("database", &RuntimeInventory::database);
  k.Field("itemCounterTemplate", &RuntimeInventory::itemCounterTemplate);
  k.Field("added", &RuntimeInventory::added);
  k.Field("removed", &RuntimeInventory::removed);
  k.Field("gained", &RuntimeInventory::gained);
  k.Field("itemCount", &RuntimeInventory::itemCount);
  k.Field("maxStack", &RuntimeInventory::maxStack);
  k.Field("dictionaryInventory", &RuntimeInventory::dictionaryInventory);
  k.Field("Updated", &RuntimeInventory::Updated);
  k.Call<std::string>("Add", [](RuntimeInventory& i, std::string id) { i.Add(id); });
  k.Call<std::string>("Remove", [](RuntimeInventory& i, std::string id) { i.Remove(id); });
  k.Op("UpdateItemCount", &RuntimeInventory::UpdateItemCount);
  k.Op("Dispose", &RuntimeInventory::Dispose);
}

RuntimeInventory::Counter* RuntimeInventory::Find(std::string_view id) {
  for (Counter& c : state_->inventory)
    if (c.first == id) return &c;
  return nullptr;
}

const RuntimeInventory::Counter* RuntimeInventory::Find(std::string_view id) const {
  for (const Counter& c : state_->inventory)
    if (c.first == id) return &c;
  return nullptr;
}

bool RuntimeInventory::HasItem(std::string_view id) const { return Find(id) != nullptr; }

int RuntimeInventory::Count(std::string_view id) const {
  const Counter* c = Find(id);
  SharedValueInstance<int>* value = c ? c->second.Get() : nullptr;
  return value ? value->Value() : 0;
}

std::vector<std::string> RuntimeInventory::ItemIDs() const {
  std::vector<std::string> out;
  for (const Counter& c : state_->inventory) out.push_back(c.first);
  return out;
}

SharedValueInstance<int>* RuntimeInventory::MakeCounter(const std::string& itemID) {
  SceneObject* counterObject = nullptr;
  const Template* tmpl = itemCounterTemplate.Get();
  if (tmpl && tmpl->Root()) counterObject = &GetEngine().Instantiate(*tmpl->Root(), &Owner());
  else counterObject = &Owner().CreateChild(itemID);
  counterObject->SetName(itemID);
  auto* counter = counterObject->GetComponentInChildren<SharedValueInstance<int>>(true);
  if (!counter) counter = &counterObject->AddComponent<SharedValueInstance<int>>();
  counter->Get().SetName(itemID);
  return counter;
}

void RuntimeInventory::Add(const std::string& itemID) { AddCopy(itemID, true); }

// Copies go in one at a time because effects react to the steps: restoring 3 runs OnAdd at stacks
// 1, 2 and 3, and a HookEffect subscribes only at stack 1, so a jump straight to 3 would leave it
// off its event. A count of 0 or less adds nothing.
void RuntimeInventory::Restore(const std::string& itemID, int count) {
  for (int i = 0; i < count; ++i) AddCopy(itemID, false);
}

void RuntimeInventory::AddCopy(const std::string& itemID, bool announce) {
  // An ID the database does not know still gets an entry and a count; only the effects are
  // skipped.
  Item* item = database ? database->GetData(itemID) : nullptr;
  Counter* held = Find(itemID);
  if (!held) {
    SharedValueInstance<int>* counter = MakeCounter(itemID);
    state_->inventory.emplace_back(itemID, counter);
    if (SharedCollection* dictionary = dictionaryInventory.Get()) dictionary->Set(itemID, counter->Get());
    // Taken from the vector only now, as emplace_back may move the entries.
    held = &state_->inventory.back();
  }
  int count = 0;
  bool taken = false;
  if (SharedValueInstance<int>* counter = held->second.Get()) {
    // With maxStack 99, 98 becomes 99 and is taken, while 99 + 1 is clamped back to 99 and is not.
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    count = std::clamp(counter->Value() + 1, 0, std::max(0, maxStack.Value()));
    taken = count > counter->Value();
    counter->SetValue(count);
  }
  if (item) {
    item->SetStack(count);
    item->OnAdd();
  }
  UpdateItemCount();
  Updated.Invoke();
  // Raised last, so a listener reading the inventory finds the new count and total.
  if (taken && announce)
    if (SharedEvent<std::string>* e = gained.Get()) e->Raise(itemID);
}

void RuntimeInventory::Remove(const std::string& itemID) {
  Counter* held = Find(itemID);
  if (!held) return;
  // Stays 0 when the counter object is gone, so such an entry is dropped whole below.
  int count = 0;
  if (SharedValueInstance<int>* counter = held->second.Get()) {
    count = std::clamp(counter->Value() - 1, 0, std::max(0, maxStack.Value()));
    counter->SetValue(count);
  }
  if (Item* item = database ? database->GetData(itemID) : nullptr) {
    // The stack goes first because HookEffect::OnRemove leaves its event only at stack 0: removing
    // the last copy sets 0, then unsubscribes.
    item->SetStack(count);
    item->OnRemove();
  }
  if (count <= 0) {
    // The item's handlers may have changed the inventory: find the entry again.
    auto& inventory = state_->inventory;
    auto it = std::find_if(inventory.begin(), inventory.end(), [&](const Counter& c) { return c.first == itemID; });
    if (it != inventory.end()) {
      if (SharedValueInstance<int>* counter = it->second.Get()) GetEngine().Destroy(counter->Owner());
      inventory.erase(it);
    }
    // Outside the check above, so the ID leaves the dictionary even if a handler already dropped
    // the entry.
    if (SharedCollection* dictionary = dictionaryInventory.Get()) dictionary->Remove(itemID);
  }
  UpdateItemCount();
  Updated.Invoke();
}

void RuntimeInventory::UpdateItemCount() {
  int total = 0;
  for (const Counter& c : state_->inventory)
    if (SharedValueInstance<int>* counter = c.second.Get()) total += counter->Value();
  if (SharedValue<int>* count = itemCount.Get()) count->SetValue(total);
}

// Effects get neither SetStack nor OnRemove from here, and itemCount keeps its old total until
// UpdateItemCount runs; OnEnabled sees to both after calling this.
void RuntimeInventory::Dispose() {
  if (SharedCollection* dictionary = dictionaryInventory.Get()) {
    while (dictionary->Count() > 0) dictionary->Remove(dictionary->KeyAt(dictionary->Count() - 1));
    dictionary->Clear();
  }
  for (Counter& c : state_->inventory)
    if (SharedValueInstance<int>* counter = c.second.Get()) GetEngine().Destroy(counter->Owner());
  state_->inventory.clear();
}

void RuntimeInventory::OnCreated() {
  State& s = *state_;
  // Only raises from now on: an add buffered by the event before this inventory existed is
  // not taken a second time.
  if (SharedEvent<std::string>* e = added.Get()) {
    // The event itself is kept with the subscription's ID, so OnDestroyed unsubscribes from the
    // one that issued it even if the field points elsewhere by then.
    s.addedEvent = e;
    s.addedId = e->Subscribe([this](const std::string& id) { Add(id); }, /*replay=*/false);
  }
  if (SharedEvent<std::string>* e = removed.Get()) {
    s.removedEvent = e;
    s.removedId = e->Subscribe([this](const std::string& id) { Remove(id); }, /*replay=*/false);
  }
}

void RuntimeInventory::OnEnabled() {
  Dispose();
  if (ItemDatabase* db = database.Get()) {
    db->Initialize();
    // Stack 0 and, beyond that, effects off their update events and forgetting what earlier
    // copies did: what an earlier inventory (a finished run) left on the shared effect assets
    // would otherwise go on acting (and drawing random numbers) in this one.
    for (const Ref<Item>& entry : db->Datas())
      if (Item* item = entry.Get()) {
        item->SetStack(0);
        item->Initialize();
      }
  }
  UpdateItemCount();
}

void RuntimeInventory::OnDestroyed() {
  State& s = *state_;
  if (SharedEvent<std::string>* e = s.addedEvent.Get()) e->Unsubscribe(s.addedId);
  if (SharedEvent<std::string>* e = s.removedEvent.Get()) e->Unsubscribe(s.removedId);
  s.addedEvent = s.removedEvent = nullptr;
}

}  // namespace yg
