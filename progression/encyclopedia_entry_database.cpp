/*
 * Exposes the inherited database field to reflection under its own name.
 */
#include "progression/encyclopedia_entry_database.h"

#include "platform/reflect.h"

namespace yg {

void EncyclopediaEntryDatabase::Describe(KindBuilder<EncyclopediaEntryDatabase>& k) {
  k.Field("database", &EncyclopediaEntryDatabase::database);
}

}  // namespace yg
