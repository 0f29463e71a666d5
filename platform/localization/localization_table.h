#pragma once
// LocalizationTable: one language's texts by key, authored as content.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/data_asset.h"

namespace yg {

// A data asset holding the texts of one language. Once loaded it joins its engine's
// localization, so a game may split its texts over several tables per language.
class LocalizationTable : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "LocalizationTable"; }

  // The language the texts are written in ("English", "French", ...).
  std::string language;

  // Adds or replaces the text of `key`.
  void Set(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }
  // The text of `key`, or nullptr when the table has none.
  const std::string* Find(std::string_view key) const;
  size_t Count() const { return texts_.size(); }

  // Joins the engine's localization.
  void OnEnabled() override;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

}  // namespace yg
