/*
 * Registers the authored item array with reflection under the key "collection".
 */
#include "skills/item_collection.h"

#include "platform/reflect.h"

namespace yg {

void ItemCollection::Describe(KindBuilder<ItemCollection>& k) { k.Field("collection", &ItemCollection::collection); }

}  // namespace yg
