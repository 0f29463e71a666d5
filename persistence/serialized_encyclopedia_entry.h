#pragma once
// SerializedEncyclopediaEntry: the progress of every encyclopedia entry, in database order.

#include <string>
#include <vector>

namespace yg {

class EncyclopediaEntryDatabase;

struct SerializedEncyclopediaEntry {
  SerializedEncyclopediaEntry() = default;
  explicit SerializedEncyclopediaEntry(const EncyclopediaEntryDatabase& source);
  static SerializedEncyclopediaEntry FromJson(const std::string& text);
  std::string ToJson() const;
  // Entry i's progress becomes exactly progress[i]; entries past the stored length keep theirs.
  void Overwrite(EncyclopediaEntryDatabase& source) const;

  std::vector<int> progress;
  bool hasProgress = true;
};

}  // namespace yg
