#pragma once
// CursesScreen: the real terminal through ncurses: the alternate screen with the cursor
// hidden, keys and mouse reports (press, motion with the button held, release) read as
// TerminalEvents, and a cell grid copied to the screen (ncurses writes only the cells that
// changed). Colours degrade to the grid's glyphs on a terminal without colours.

#include <vector>

#include "app/terminal/cell_grid.h"
#include "app/terminal/terminal_event.h"

namespace yg::terminal {

class CursesScreen {
 public:
  CursesScreen() { events_.reserve(64); }
  ~CursesScreen() { Close(); }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // Takes over the terminal; false when it cannot (not a terminal).
  bool Open();
  // Gives the terminal back as it was.
  void Close();
  bool HasColour() const { return colour_; }
  void Size(int& cols, int& rows) const;

  // Waits up to `timeoutMs` for input, then reads everything waiting. `resized` is set when
  // the window changed size.
  const std::vector<TerminalEvent>& Poll(int timeoutMs, bool& resized);
  // Copies the grid to the screen.
  void Present(const CellGrid& grid);
  // Rings the terminal's bell.
  void Bell();

 private:
  short PairOf(const Cell& cell) const;
  std::vector<TerminalEvent> events_;
  bool open_ = false;
  bool colour_ = false;
  bool buttonDown_ = false;
};

}  // namespace yg::terminal
