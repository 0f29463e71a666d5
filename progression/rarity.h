#pragma once
// Rarity: a character's rarity, which gives its card colour.

#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/math/color.h"

namespace yg {

template <typename T>
class KindBuilder;

class Rarity : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Rarity"; }
  static void Describe(KindBuilder<Rarity>& k);

  Color color = Color::white;
  const Color& GetColor() const { return color; }
};

}  // namespace yg
