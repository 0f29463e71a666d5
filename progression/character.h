#pragma once
// Character: a playable character's look, texts, encyclopedia entry, stat formulas, starting
// items and weapon templates.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/function_asset.h"
#include "foundation/i_identifier.h"
#include "platform/content/template.h"
#include "platform/engine/data_asset.h"
#include "progression/encyclopedia_entry.h"
#include "progression/rarity.h"
#include "skills/item.h"

namespace yg {

template <typename T>
class KindBuilder;

class Character : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Character"; }
  static void Describe(KindBuilder<Character>& k);

  std::string id;
  // Sprite names of the portrait and the small portrait; texture name of the card picture.
  std::string icon;
  std::string croppedIcon;
  std::string cardTexture;
  // Localization keys of the name, the description and the special effect.
  std::string characterTitle;
  std::string description;
  std::string effect;
  Ref<EncyclopediaEntry> entry;
  // Authored as "Rarity".
  Ref<Rarity> rarity;
  // Health, sword damage and throw damage as functions of the level.
  Ref<FunctionAsset> health;
  Ref<FunctionAsset> damageAmount;
  Ref<FunctionAsset> damageThrow;
  // Put into the inventory at the start of a run, in order.
  std::vector<Ref<Item>> startItems;
  Ref<Template> sword;
  Ref<Template> projectile;
  Ref<Template> shield;

  // `id`, or the asset id when `id` is empty.
  std::string ID() const override { return id.empty() ? Name() : id; }
  EncyclopediaEntry* Entry() const { return entry.Get(); }
  const std::string& CardTexture() const { return cardTexture; }
  // The texts in the current language (the keys go straight to the localization table).
  std::string CharacterTitle() const;
  std::string Description() const;
  std::string Effect() const;

 private:
  std::string Localized(const std::string& key) const;
};

}  // namespace yg
