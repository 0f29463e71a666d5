/*
 * Registers the authored item list with reflection under the key "database".
 */
#include "skills/item_database.h"

#include "platform/reflect.h"

namespace yg {

void ItemDatabase::Describe(KindBuilder<ItemDatabase>& k) { k.Field("database", &ItemDatabase::database); }

}  // namespace yg
