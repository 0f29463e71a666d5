#pragma once
// UnlockAllEntries: a designer's aid that opens every note of the encyclopedia.

#include <string_view>

#include "platform/engine/component.h"
#include "progression/encyclopedia_entry_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class UnlockAllEntries : public Component {
 public:
  static constexpr std::string_view kKindName = "UnlockAllEntries";
  static constexpr int kProgress = 90;
  static void Describe(KindBuilder<UnlockAllEntries>& k);

  Ref<EncyclopediaEntryDatabase> database;

  // Adds 90 to every entry's progress, announcing nothing.
  void UnlockAll();
};

}  // namespace yg
