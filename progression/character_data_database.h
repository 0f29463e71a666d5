#pragma once
// CharacterDataDatabase: the scene-held list of one CharacterData per character.

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/mono_database.h"
#include "progression/character_data.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterDataDatabase : public MonoDatabase<std::string, CharacterData> {
 public:
  static constexpr std::string_view kKindName = "CharacterDataDatabase";
  static void Describe(KindBuilder<CharacterDataDatabase>& k);

  // The record of list position `i` that play changes: the shared lookup keeps its own copies
  // of the records, so once it is filled the record of that ID there is the live one.
  CharacterData& LiveRecord(size_t i);
};

}  // namespace yg
