#pragma once
// A data asset holding a list of strings, with events for additions and removals.

#include <string>
#include <vector>

#include "platform/reactive/shared_event.h"

namespace yg {

class SharedStringList : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SharedStringList"; }

  // Appends and raises `OnAdded`.
  void Add(const std::string& item);
  // Removes the first equal item and raises `OnRemoved`; false when absent.
  bool Remove(std::string_view item);
  // Removes every item, raising `OnRemoved` for each in order.
  void Clear();
  bool Contains(std::string_view item) const;
  size_t Count() const { return items_.size(); }
  const std::string& At(size_t index) const { return items_.at(index); }
  const std::vector<std::string>& Items() const { return items_; }

  SharedEvent<std::string>& OnAdded() { return added_; }
  SharedEvent<std::string>& OnRemoved() { return removed_; }

 private:
  std::vector<std::string> items_;
  SharedEvent<std::string> added_;
  SharedEvent<std::string> removed_;
};

}  // namespace yg
