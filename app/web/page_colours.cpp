/*
 * Works out the colour of a box or text item from its tint, flags and sprite name. PageBoxColour
 * tries the tint first, then a plain face for a box without a name, then the palette, and last a
 * hue hashed from the name, so a given name keeps its colour from frame to frame.
 */
#include "app/web/page_colours.h"

#include <cmath>
#include <string_view>

namespace yg::web {

namespace {

// Red is the top byte and the item's own alpha the lowest; `alpha` scales that alpha rather than
// replacing it.
Color FromRgba(uint32_t rgba, float alpha) {
  return Color(static_cast<float>(rgba >> 24) / 255.0f, static_cast<float>((rgba >> 16) & 255) / 255.0f,
               static_cast<float>((rgba >> 8) & 255) / 255.0f, static_cast<float>(rgba & 255) / 255.0f * alpha);
}

Color FromRgb(uint32_t rgb, float alpha) {
  return Color(static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
               static_cast<float>(rgb & 255) / 255.0f, alpha);
}

// draw.js's hash (FNV-1a over the name's UTF-16 units; the sprite names are ASCII).
uint32_t NameHash(std::string_view text) {
  uint32_t h = 2166136261u;
  // Read as unsigned char, since a signed char above 127 would be sign-extended and change the
  // upper bits of the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// CSS hsla(), saturation and lightness as 0..1.
Color Hsl(float hue, float s, float l, float alpha) {
  const float c = (1 - std::fabs(2 * l - 1)) * s;
  const float h = std::fmod(hue, 360.0f) / 60.0f;
  const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  // Lifts the three channels to the wanted lightness. Hue 120, s 0.35, l 0.30: c = 0.21, x = 0, m
  // = 0.195, giving (0.195, 0.405, 0.195).
  const float m = l - c / 2;
  return Color(r + m, g + m, b + m, alpha);
}

struct PaletteEntry {
  std::string_view prefix;
  uint32_t rgb;
};
constexpr PaletteEntry kPalette[] = {{"coin", 0xe0b030},    {"gold", 0xe0b030},   {"bar_fill", 0xc0392b},
                                     {"bar_back", 0x3a2020}, {"notice", 0x1f2a36}, {"skill_cooldown", 0x304060}};

}  // namespace

Color PageBoxColour(const DrawItem& item) {
  const float alpha = item.flags & kFlagDisabled ? 0.45f : 1.0f;
  // Compares red, green and blue without alpha, so a half-transparent white still counts as
  // untinted.
  if ((item.rgba >> 8) != 0xffffffu) return FromRgba(item.rgba, alpha);
  const float a = static_cast<float>(item.rgba & 255) / 255.0f * alpha;
  const bool control = item.flags & kFlagInteractable;
  if (item.text.empty()) return control ? FromRgb(0x3a4a5c, a) : FromRgb(0x1c242e, a);
  const size_t slash = item.text.rfind('/');
  // Drops the folders: "ui/coin_2" becomes "coin_2", which the "coin" prefix matches.
  const std::string_view base = std::string_view(item.text).substr(slash == std::string::npos ? 0 : slash + 1);
  for (const PaletteEntry& p : kPalette)
    if (base.starts_with(p.prefix)) return FromRgb(p.rgb, a);
  return Hsl(static_cast<float>(NameHash(base) % 360), 0.35f, control ? 0.38f : 0.30f, a);
}

// The disabled flag doesn't fade a text; its own alpha is kept.
Color PageTextColour(const DrawItem& item) { return FromRgba(item.rgba, 1); }

}  // namespace yg::web
