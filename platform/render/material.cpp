/*
 * Stores properties as name and value pairs in vectors, which keeps their authored order at the
 * cost of a linear search. Setting overwrites the first match or appends.
 */
#include "platform/render/material.h"

namespace yg {

void Material::SetColor(std::string_view name, const Color& color) {
  for (auto& [n, c] : colors)
    if (n == name) {
      c = color;
      return;
    }
  colors.emplace_back(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
  for (const auto& [n, c] : colors)
    if (n == name) return c;
  return Color(0, 0, 0, 1);
}

// Tells a colour set to black from one never set, which GetColor cannot.
bool Material::HasColor(std::string_view name) const {
  for (const auto& [n, c] : colors)
    if (n == name) return true;
  return false;
}

void Material::SetTexture(std::string_view name, std::string_view texture) {
  for (auto& [n, t] : textures)
    if (n == name) {
      t = std::string(texture);
      return;
    }
  textures.emplace_back(std::string(name), std::string(texture));
}

// The view points into the stored string, so changing the textures can invalidate it.
std::string_view Material::GetTexture(std::string_view name) const {
  for (const auto& [n, t] : textures)
    if (n == name) return t;
  return {};
}

}  // namespace yg
