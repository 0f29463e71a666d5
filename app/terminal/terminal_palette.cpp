#include "app/terminal/terminal_palette.h"

namespace yg::terminal {

namespace {
// xterm's eight colours, then their bright forms (bold text).
constexpr Rgb kNormal[8] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5};
constexpr Rgb kBright[8] = {0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
}  // namespace

short BasicColour(Rgb c, Rgb threshold) {
  const int r = ((c >> 16) & 0xff) > threshold, g = ((c >> 8) & 0xff) > threshold, b = (c & 0xff) > threshold;
  return static_cast<short>(r | (g << 1) | (b << 2));
}

bool BrightColour(Rgb c) { return ((c >> 16) & 0xff) > 0xd0 || ((c >> 8) & 0xff) > 0xd0 || (c & 0xff) > 0xd0; }

short BasicForeground(const Cell& cell) { return cell.style.hasFg ? BasicColour(cell.style.fg, 0x80) : 7; }
short BasicBackground(const Cell& cell) { return cell.style.hasBg ? BasicColour(cell.style.bg, 0x60) : 0; }

void ShownColours(const Cell& cell, Rgb& fg, Rgb& bg) {
  const bool bold = cell.style.bold || (cell.style.hasFg && BrightColour(cell.style.fg) && !cell.fill);
  const short f = BasicForeground(cell), b = BasicBackground(cell);
  fg = bold ? kBright[f] : kNormal[f];
  bg = kNormal[b];
  if (cell.style.reverse) {
    // Reversed, the background takes the foreground's colour as it is (bold brightens the text only).
    fg = kNormal[b];
    bg = bold ? kBright[f] : kNormal[f];
  }
}

}  // namespace yg::terminal
