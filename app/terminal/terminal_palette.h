#pragma once
// TerminalPalette: the colours a cell shows on a terminal of eight colours, as CursesScreen
// writes it: the foreground and background each cut down to one of the eight basic colours
// (by which channels pass a threshold), a bright foreground drawn bold, which terminals show
// in the colour's bright form, and reverse video swapping the two. The colours are those of a
// standard xterm.

#include "app/terminal/cell_grid.h"

namespace yg::terminal {

// The basic colour (0..7: red 1, green 2, blue 4) a colour stands for: its channels above `threshold`.
short BasicColour(Rgb c, Rgb threshold);
// A foreground this bright is written bold.
bool BrightColour(Rgb c);
// The basic foreground and background of a cell (7 and 0 when it has none).
short BasicForeground(const Cell& cell);
short BasicBackground(const Cell& cell);
// The basic colours and boldness the cell is written with. A foreground that would read
// below 4.5:1 against its background (a dark blue on black, white on a light grey) is written
// in white or black instead, whichever reads; reversed cells are left as they are.
struct ShownPair {
  short fg = 7, bg = 0;
  bool bold = false;
};
ShownPair ShownPairOf(const Cell& cell);
// What the terminal shows for the cell, as 0xRRGGBB.
void ShownColours(const Cell& cell, Rgb& fg, Rgb& bg);
// WCAG's contrast ratio of two colours.
float ContrastRatio(Rgb a, Rgb b);

}  // namespace yg::terminal
