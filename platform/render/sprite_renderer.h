/*
 * Adds sprite state to Renderer as plain public members and lists it by name in Describe, with
 * SetSprite published as an operation beside the fields.
 */
#pragma once
// SpriteRenderer: draws a named sprite at its object, tinted, optionally mirrored (data only).

#include <string>
#include <string_view>

#include "platform/render/renderer.h"

namespace yg {

class SpriteRenderer : public Renderer {
 public:
  static constexpr std::string_view kKindName = "SpriteRenderer";

  std::string sprite;
  Color color = Color(1, 1, 1, 1);
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  void SetSprite(std::string name) { sprite = std::move(name); }

  template <typename K>
  static void Describe(K& k) {
    // This Describe hides Renderer's, so the base is named here to keep its material field in the
    // description.
    k.template Base<Renderer>();
    k.Field("sprite", &SpriteRenderer::sprite);
    k.Field("color", &SpriteRenderer::color);
    k.Field("flipX", &SpriteRenderer::flipX);
    k.Field("flipY", &SpriteRenderer::flipY);
    k.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    k.Op("SetSprite", &SpriteRenderer::SetSprite);
  }
};

}  // namespace yg
