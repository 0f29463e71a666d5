#pragma once
// MysteryTextDatabase: the mystery rooms' texts, looked up by ID.

#include <string>
#include <string_view>

#include "foundation/scriptable_database.h"
#include "progression/mystery_text.h"

namespace yg {

template <typename T>
class KindBuilder;

class MysteryTextDatabase : public ScriptableDatabase<std::string, MysteryText> {
 public:
  using ScriptableDatabase::ScriptableDatabase;
  std::string_view KindName() const override { return "MysteryTextDatabase"; }
  static void Describe(KindBuilder<MysteryTextDatabase>& k);
};

}  // namespace yg
