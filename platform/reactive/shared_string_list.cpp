/*
 * Changes the list first and raises the matching event afterwards, so handlers see the updated
 * contents.
 */
#include "platform/reactive/shared_string_list.h"

#include <algorithm>

namespace yg {

void SharedStringList::Add(const std::string& item) {
  items_.push_back(item);
  added_.Raise(item);
}

bool SharedStringList::Remove(std::string_view item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return false;
  // Moved out first, since the erase destroys the element the event reports.
  std::string removed = std::move(*it);
  items_.erase(it);
  removed_.Raise(removed);
  return true;
}

void SharedStringList::Clear() {
  std::vector<std::string> old;
  // Items a handler adds during the raises land in the emptied list and stay.
  old.swap(items_);
  for (const auto& item : old) removed_.Raise(item);
}

bool SharedStringList::Contains(std::string_view item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

}  // namespace yg
