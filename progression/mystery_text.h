#pragma once
// MysteryText: one mystery room's title, description and actions.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"
#include "progression/action_text.h"

namespace yg {

template <typename T>
class KindBuilder;

class MysteryText : public DataAsset, public IIdentifier<std::string> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "MysteryText"; }
  static void Describe(KindBuilder<MysteryText>& k);

  std::string id;
  // Localization keys.
  std::string title;
  std::string description;
  int numberOfActions = 2;
  std::vector<ActionText> Actions;
  // A designer's note, never shown.
  std::string DevDescription;

  // `id`, or the asset id when `id` is empty.
  std::string ID() const override { return id.empty() ? Name() : id; }
  // "WIP" for an empty key or "[]", otherwise the key's text.
  std::string Title() const;
  std::string Description() const;
  // The text of a key in the current language (the key itself without an engine).
  std::string Localize(const std::string& key) const;
  // Resizes Actions to numberOfActions, keeping the entries in order.
  void UpdateArray();
  // A loaded asset with no actions gets numberOfActions empty ones.
  void OnEnabled() override;
};

}  // namespace yg
