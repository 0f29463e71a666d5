#pragma once
// RoomSettings: the sky and fog of a kind of level.

#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/math.h"
#include "platform/render/material.h"

namespace yg {

template <typename T>
class KindBuilder;

class RoomSettings : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "RoomSettings"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RoomSettings>& k);

  // The sky material whose "Color_Top" and "Color_Bot" colours are set.
  Ref<Material> skyMaterial;
  Color skyColorTop = Color(0, 0, 0, 1);
  Color skyColorBottom = Color(0, 0, 0, 1);
  float fogDensity = 0.1f;
  Color fogColor = Color(0, 0, 0, 1);

  // Sets the sky material's "Color_Top" and "Color_Bot", then the engine's global fog density
  // and colour. A missing material is reported and skipped; the fog is still set.
  void Apply();
};

}  // namespace yg
