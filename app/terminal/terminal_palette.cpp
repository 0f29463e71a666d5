/*
 * Reduces a cell's colours to indices into two fixed tables, one bit per channel, so the tables'
 * order must match the bits BasicColour sets. ShownPairOf picks the indices and boldness,
 * correcting poor contrast, and ShownColours turns that same choice back into RGB. Nothing here
 * keeps state.
 */
#include "app/terminal/terminal_palette.h"

#include <algorithm>
#include <cmath>

namespace yg::terminal {

namespace {
// xterm's eight colours, then their bright forms (bold text).
constexpr Rgb kNormal[8] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5};
constexpr Rgb kBright[8] = {0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
}  // namespace

// The comparison is strict: 0xcd8000 at threshold 0x80 gives 1 (red), since its green only equals
// the threshold.
short BasicColour(Rgb c, Rgb threshold) {
  const int r = ((c >> 16) & 0xff) > threshold, g = ((c >> 8) & 0xff) > threshold, b = (c & 0xff) > threshold;
  return static_cast<short>(r | (g << 1) | (b << 2));
}

bool BrightColour(Rgb c) { return ((c >> 16) & 0xff) > 0xd0 || ((c >> 8) & 0xff) > 0xd0 || (c & 0xff) > 0xd0; }

short BasicForeground(const Cell& cell) { return cell.style.hasFg ? BasicColour(cell.style.fg, 0x80) : 7; }
// The lower threshold keeps darker backgrounds visible: 0x707070 becomes 7 here but 0 as a
// foreground.
short BasicBackground(const Cell& cell) { return cell.style.hasBg ? BasicColour(cell.style.bg, 0x60) : 0; }

float ContrastRatio(Rgb a, Rgb b) {
  auto luminance = [](Rgb c) {
    auto linear = [](unsigned v) {
      const float x = static_cast<float>(v) / 255.0f;
      return x <= 0.03928f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear((c >> 16) & 0xff) + 0.7152f * linear((c >> 8) & 0xff) + 0.0722f * linear(c & 0xff);
  };
  const float la = luminance(a), lb = luminance(b);
  // Taking max over min makes argument order irrelevant, and 0.05 keeps black from dividing by
  // zero.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

ShownPair ShownPairOf(const Cell& cell) {
  ShownPair p;
  p.bold = cell.style.bold || (cell.style.hasFg && BrightColour(cell.style.fg) && !cell.fill);
  p.fg = BasicForeground(cell);
  p.bg = BasicBackground(cell);
  if (cell.fill || cell.style.reverse || cell.style.dim) return p;
  // Blue 0x0000ee on black gives about 2.2, so it goes on to be replaced.
  if (ContrastRatio(p.bold ? kBright[p.fg] : kNormal[p.fg], kNormal[p.bg]) >= 4.5f) return p;
  // White or black, whichever reads on the background.
  if (ContrastRatio(kBright[7], kNormal[p.bg]) >= ContrastRatio(kNormal[0], kNormal[p.bg])) {
    p.fg = 7;
    p.bold = true;
  } else {
    p.fg = 0;
    // Bold has to be cleared, because bold 0 shows as grey 0x7f7f7f.
    p.bold = false;
  }
  return p;
}

void ShownColours(const Cell& cell, Rgb& fg, Rgb& bg) {
  const ShownPair p = ShownPairOf(cell);
  const bool bold = p.bold;
  const short f = p.fg, b = p.bg;
  fg = bold ? kBright[f] : kNormal[f];
  bg = kNormal[b];
  if (cell.style.reverse) {
    // Reversed, the background takes the foreground's colour as it is (bold brightens the text only).
    fg = kNormal[b];
    bg = bold ? kBright[f] : kNormal[f];
  }
}

}  // namespace yg::terminal
