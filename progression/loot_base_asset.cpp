/*
 * Exposes the virtual Take to wiring; a call reaches the derived loot's override.
 */
#include "progression/loot_base_asset.h"

#include "platform/reflect.h"

namespace yg {

void LootBaseAsset::Describe(KindBuilder<LootBaseAsset>& k) { k.Op("Take", &LootBaseAsset::Take); }

}  // namespace yg
