#pragma once
// Materials: data assets holding named colour and texture properties that renderers read.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/math.h"

namespace yg {

class Material : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Material"; }

  // Sets (or adds) the colour property `name`.
  void SetColor(std::string_view name, const Color& color);
  // The colour property `name`; opaque black when it was never set.
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;

  // Sets (or adds) the texture property `name` to the texture named `texture`.
  void SetTexture(std::string_view name, std::string_view texture);
  // The texture name of property `name`; empty when it was never set.
  std::string_view GetTexture(std::string_view name) const;

  // Authored colours, in order.
  std::vector<std::pair<std::string, Color>> colors;
  // Authored textures (property name, texture name), in order.
  std::vector<std::pair<std::string, std::string>> textures;
};

// Global render settings of the engine: fog and sky.
struct RenderSettings {
  bool fog = false;
  float fogDensity = 0.01f;
  Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  Material* skybox = nullptr;
};

}  // namespace yg
