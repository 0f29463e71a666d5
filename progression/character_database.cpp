/*
 * Describes the list of characters to reflection as the field "database".
 */
#include "progression/character_database.h"

#include "platform/reflect.h"

namespace yg {

void CharacterDatabase::Describe(KindBuilder<CharacterDatabase>& k) { k.Field("database", &CharacterDatabase::database); }

}  // namespace yg
