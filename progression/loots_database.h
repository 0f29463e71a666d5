#pragma once
// LootsDatabase: the loot tables by int key, falling back to the nearest lower key.

#include <string_view>

#include "foundation/scriptable_database.h"
#include "progression/loots_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootsDatabase : public ScriptableDatabase<int, LootsAsset> {
 public:
  using ScriptableDatabase::ScriptableDatabase;
  std::string_view KindName() const override { return "LootsDatabase"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<LootsDatabase>& k);

  // The table with exactly `id` if there is one. Otherwise, starting from table 0, the last
  // table in authored order whose ID is at most `id` (table 0 when none is). The database must
  // hold a table 0: without one a missing key logs an error and returns nullptr.
  LootsAsset* GetData(const int& id) override;
};

}  // namespace yg
