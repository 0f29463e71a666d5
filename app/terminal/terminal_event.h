#pragma once
// TerminalEvent: one thing the terminal reported (a key, a mouse press, motion with the
// button held, a release), in cells, independent of the curses library, so that tests feed
// the front end the same events a person makes.

namespace yg::terminal {

// Keys without a character of their own; printable keys are their character code.
enum TermKey : int {
  kKeyUp = 0x110001,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyEscape,
  kKeyEnter,
  kKeyBackspace,
  kKeyTab,
};

struct TerminalEvent {
  enum class Kind { Key, MouseDown, MouseMove, MouseUp };
  Kind kind = Kind::Key;
  int key = 0;
  int col = 0, row = 0;

  static TerminalEvent Key(int key) { return {Kind::Key, key, 0, 0}; }
  static TerminalEvent Mouse(Kind kind, int col, int row) { return {kind, 0, col, row}; }
};

}  // namespace yg::terminal
