#pragma once
// Item: an authored list of effects that change the character's numbers while it is held.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"
#include "skills/effect.h"

namespace yg {

template <typename T>
class KindBuilder;
class EncyclopediaEntry;

// Item and effect assets are shared data: an effect's stack is one number per effect asset.
class Item : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Item"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Item>& k);

  std::string id;
  // Localization keys of the name and the description.
  std::string itemName;
  std::string description;
  // Sprite name.
  std::string icon;
  std::vector<Ref<Effect>> effects;
  // The item's encyclopedia entry; may be none.
  Ref<EncyclopediaEntry> encyclopediaEntry;

  // `id`, or the asset id when `id` is empty.
  std::string ID() const override { return id.empty() ? Name() : id; }
  const std::string& Icon() const { return icon; }
  // The name and the description in the current language ("WIP" for an empty key or "[]").
  std::string ItemName() const;
  std::string Description() const;
  // False for none; true for this very asset or an item with the same ID.
  bool Equals(const Item* other) const;

  // The same operation on every effect, in order.
  void OnAdd();
  void OnRemove();
  void ApplyEffect();
  void SetStack(int value);
  // Every effect back to the state it was loaded in (Effect::Initialize).
  void Initialize();
};

}  // namespace yg
