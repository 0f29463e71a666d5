#pragma once
// Renderer: draws its object with a material; per-renderer overrides live in a property block.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/render/material.h"
#include "platform/render/material_property_block.h"

namespace yg {

class Renderer : public Component {
 public:
  static constexpr std::string_view kKindName = "Renderer";

  // The shared material drawn with; may be none.
  Ref<Material> material;

  // Copies the renderer's current overrides into `block` (reusing its storage).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  // Replaces the renderer's overrides with a copy of `block`.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  // The overrides currently applied.
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }

  template <typename K>
  static void Describe(K& k) {
    k.Field("material", &Renderer::material);
  }

 private:
  MaterialPropertyBlock block_;
};

}  // namespace yg
