/*
 * Keeps items' effects in step with a shared list of IDs. Creation prepares the database, empties
 * the list and subscribes to its add and remove signals; from then on each change to the list
 * looks up the item and runs its handler. Destruction ends both subscriptions.
 */
#include "skills/locked_inventory.h"

#include <algorithm>

#include "platform/reflect.h"
#include "skills/item_database.h"

namespace yg {

void LockedInventory::Describe(KindBuilder<LockedInventory>& k) {
  k.Field("database", &LockedInventory::database);
  k.Field("inventory", &LockedInventory::inventory);
  k.Field("lockedInventory", &LockedInventory::lockedInventory);
  k.Call<std::string>("OnAdd", [](LockedInventory& l, std::string id) { l.OnAdd(id); });
  k.Call<std::string>("OnRemove", [](LockedInventory& l, std::string id) { l.OnRemove(id); });
}

void LockedInventory::OnAdd(const std::string& id) {
  // Without a database, or when the lookup gives no item, nothing runs.
  if (Item* item = database ? database->GetData(id) : nullptr) item->OnAdd();
}

void LockedInventory::OnRemove(const std::string& id) {
  if (Item* item = database ? database->GetData(id) : nullptr) item->OnRemove();
}

void LockedInventory::OnCreated() {
  if (ItemDatabase* db = database.Get()) db->Initialize();
  SharedStringList* list = inventory.Get();
  if (!list) return;
  // Cleared before subscribing, so dropping old IDs runs no item's OnRemove.
  list->Clear();
  State& s = *state_;
  s.list = list;
  s.addedId = list->OnAdded().Subscribe(
      [this](const std::string& id) {
        SharedStringList* l = state_->list.Get();
        // The new ID is already in the list here: adding "a" to [a] gives a count of 2, so one is
        // taken out.
        if (l && std::count(l->Items().begin(), l->Items().end(), id) > 1) {
          state_->refusing = true;
          l->Remove(id);
          state_->refusing = false;
          return;
        }
        OnAdd(id);
      },
      /*replay=*/false);
  s.removedId = list->OnRemoved().Subscribe(
      [this](const std::string& id) {
        if (!state_->refusing) OnRemove(id);
      },
      /*replay=*/false);
}

void LockedInventory::OnFirstRun() {
  // OnCreated emptied the list, so this records only IDs added since.
  if (const SharedStringList* list = inventory.Get()) lockedInventory = list->Items();
}

void LockedInventory::OnDestroyed() {
  State& s = *state_;
  // Uses the list stored at subscription, so the callbacks come off that one even if `inventory`
  // has been reassigned.
  if (SharedStringList* list = s.list.Get()) {
    list->OnAdded().Unsubscribe(s.addedId);
    list->OnRemoved().Unsubscribe(s.removedId);
  }
  s.list = nullptr;
}

}  // namespace yg
