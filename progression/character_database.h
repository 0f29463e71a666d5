#pragma once
// CharacterDatabase: the playable characters, looked up by ID.

#include <string>
#include <string_view>

#include "foundation/scriptable_database.h"
#include "progression/character.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterDatabase : public ScriptableDatabase<std::string, Character> {
 public:
  using ScriptableDatabase::ScriptableDatabase;
  std::string_view KindName() const override { return "CharacterDatabase"; }
  static void Describe(KindBuilder<CharacterDatabase>& k);
};

}  // namespace yg
