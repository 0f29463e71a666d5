/*
 * Deactivates its own object on enabling if the character's record is unlocked.
 */
#include "progression/shop_content.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "progression/character_data_database.h"

namespace yg {

void ShopContent::OnEnabled() {
  if (!character) return;
  const CharacterData* data = CharacterDataDatabase::GetData(character->ID());
  // Nothing here activates the object again, so another caller must do that.
  if (data && !data->Locked()) Owner().SetActive(false);
}

void ShopContent::Describe(KindBuilder<ShopContent>& k) { k.Field("character", &ShopContent::character); }

}  // namespace yg
