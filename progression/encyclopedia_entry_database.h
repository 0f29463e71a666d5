/*
 * Specialises the generic ScriptableDatabase for string keys and encyclopedia entries. The class
 * itself adds only its kind name and its reflection description; the rest comes from the base.
 */
#pragma once
// EncyclopediaEntryDatabase: the encyclopedia's entries, looked up by title.

#include <string>
#include <string_view>

#include "foundation/scriptable_database.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

template <typename T>
class KindBuilder;

class EncyclopediaEntryDatabase : public ScriptableDatabase<std::string, EncyclopediaEntry> {
 public:
  using ScriptableDatabase::ScriptableDatabase;
  std::string_view KindName() const override { return "EncyclopediaEntryDatabase"; }
  static void Describe(KindBuilder<EncyclopediaEntryDatabase>& k);
};

}  // namespace yg
