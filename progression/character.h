#pragma once
// Character: a playable character's authored identity, texts and encyclopedia entry.

#include <string>
#include <string_view>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

template <typename T>
class KindBuilder;

class Character : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Character"; }
  static void Describe(KindBuilder<Character>& k);

  std::string id;
  // Localization keys of the name, the description and the special effect.
  std::string characterTitle;
  std::string description;
  std::string effect;
  Ref<EncyclopediaEntry> entry;

  std::string ID() const override { return id; }
  EncyclopediaEntry* Entry() const { return entry.Get(); }
};

}  // namespace yg
