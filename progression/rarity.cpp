/*
 * Lets authored content set the colour of a rarity.
 */
#include "progression/rarity.h"

#include "platform/reflect.h"

namespace yg {

void Rarity::Describe(KindBuilder<Rarity>& k) { k.Field("color", &Rarity::color); }

}  // namespace yg
