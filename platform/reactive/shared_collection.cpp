/*
 * Keeps shared values under string keys in insertion order and makes per-object copies of them.
 * Lookups scan linearly, and setting an existing key replaces its value in place, so a key appears
 * once and keeps its position. An instance clones the values when enabled, or at the first lookup
 * if that comes earlier.
 */
#include "platform/reactive/shared_collection.h"

#include <algorithm>

namespace yg {

void SharedCollection::Set(const std::string& key, SharedValueBase& value) {
  for (auto& e : entries_)
    if (e.key == key) {
      e.value = &value;
      e.owned.reset();
      return;
    }
  entries_.push_back({key, Ref<SharedValueBase>(&value), nullptr});
}

SharedValueBase& SharedCollection::SetOwned(const std::string& key, std::unique_ptr<SharedValueBase> value) {
  SharedValueBase& ref = *value;
  if (!value->GetEngine()) value->SetEngine(GetEngine());
  for (auto& e : entries_)
    if (e.key == key) {
      e.value = &ref;
      e.owned = std::move(value);
      return ref;
    }
  entries_.push_back({key, Ref<SharedValueBase>(&ref), std::move(value)});
  return ref;
}

bool SharedCollection::Remove(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

SharedValueBase* SharedCollection::Find(std::string_view key) const {
  for (const auto& e : entries_)
    if (e.key == key) return e.value.Get();
  return nullptr;
}

SharedValueBase* SharedCollectionInstance::Find(std::string_view key) {
  if (!filled_) Refresh();
  for (const auto& [name, value] : copies_)
    if (name == key) return value.get();
  return nullptr;
}

void SharedCollectionInstance::Refresh() {
  // Destroys the earlier copies, so pointers Find returned before a refresh must not be kept.
  copies_.clear();
  // Set before the base check, so with no base lookups find nothing and do not refresh again until
  // the next enable.
  filled_ = true;
  SharedCollection* base = base_.Get();
  if (!base) return;
  for (size_t i = 0; i < base->Count(); ++i)
    if (SharedValueBase* value = base->ValueAt(i)) copies_.emplace_back(base->KeyAt(i), value->CloneValue());
}

}  // namespace yg
