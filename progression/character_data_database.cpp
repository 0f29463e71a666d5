/*
 * Maps a list position to the record that holds the current state.
 */
#include "progression/character_data_database.h"

#include "platform/reflect.h"

namespace yg {

// The listed record is returned while the lookup is unfilled, when it has no character, or when
// its ID is not found.
CharacterData& CharacterDataDatabase::LiveRecord(size_t i) {
  CharacterData& listed = database.at(i);
  if (Initialized() && listed.character)
    if (CharacterData* live = GetData(listed.ID())) return *live;
  return listed;
}

void CharacterDataDatabase::Describe(KindBuilder<CharacterDataDatabase>& k) {
  k.Field("database", &CharacterDataDatabase::database);
}

}  // namespace yg
