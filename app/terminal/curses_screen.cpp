// Runs the terminal through ncurses: Open sets up input, mouse and colour pairs, Poll turns
// waiting input into TerminalEvents, Present copies a cell grid out, and Close undoes the setup.
// The open_ flag guards them all, so calls on a closed screen do nothing or give empty results.
// The define has to stand before curses.h is included, since it makes the wide-character calls
// used here available.
#define NCURSES_WIDECHAR 1
#include "app/terminal/curses_screen.h"

#include "app/terminal/terminal_palette.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <curses.h>

namespace yg::terminal {

namespace {
// Written straight to stdout rather than through a curses call, so Close has to send the matching
// off sequence itself.
constexpr char kDragReportsOn[] = "\033[?1002h";
constexpr char kDragReportsOff[] = "\033[?1002l";
}  // namespace

bool CursesScreen::Open() {
  if (open_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  // Must run before initscr, so that ncurses takes its character encoding from the user's locale.
  std::setlocale(LC_ALL, "");
  if (!initscr()) return false;
  open_ = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Milliseconds to wait after an Esc byte before it counts as the Esc key and not the start of a
  // key sequence.
  set_escdelay(25);
  curs_set(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION, nullptr);
  // Turns off click detection, so a press and its release arrive as separate events without delay.
  mouseinterval(0);
  // Motion reports while a button is held (ncurses asks only for presses and releases).
  std::fputs(kDragReportsOn, stdout);
  std::fflush(stdout);
  colour_ = has_colors();
  if (colour_) {
    start_color();
    use_default_colors();
    // Fills pairs 1 to 64, as pair 0 is reserved for the default colours. PairOf must use the same
    // formula: foreground 3 on background 2 is 1 + 2 * 8 + 3 = 20.
    for (short bg = 0; bg < 8; ++bg)
      for (short fg = 0; fg < 8; ++fg) init_pair(static_cast<short>(1 + bg * 8 + fg), fg, bg);
  }
  return true;
}

void CursesScreen::Close() {
  if (!open_) return;
  std::fputs(kDragReportsOff, stdout);
  std::fflush(stdout);
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  open_ = false;
}

void CursesScreen::Size(int& cols, int& rows) const {
  cols = open_ ? COLS : 0;
  rows = open_ ? LINES : 0;
}

// The returned list is a member that the next Poll clears, so callers must use it before then.
const std::vector<TerminalEvent>& CursesScreen::Poll(int timeoutMs, bool& resized) {
  events_.clear();
  resized = false;
  if (!open_) return events_;
  timeout(timeoutMs);
  wint_t ch = 0;
  for (int result = get_wch(&ch); result != ERR; result = get_wch(&ch)) {
    // Only the first read waits; the later ones take what is already queued and end the loop with
    // ERR.
    timeout(0);
    if (result == KEY_CODE_YES) {
      switch (ch) {
        case KEY_UP: events_.push_back(TerminalEvent::Key(kKeyUp)); break;
        case KEY_DOWN: events_.push_back(TerminalEvent::Key(kKeyDown)); break;
        case KEY_LEFT: events_.push_back(TerminalEvent::Key(kKeyLeft)); break;
        case KEY_RIGHT: events_.push_back(TerminalEvent::Key(kKeyRight)); break;
        case KEY_ENTER: events_.push_back(TerminalEvent::Key(kKeyEnter)); break;
        case KEY_BACKSPACE: events_.push_back(TerminalEvent::Key(kKeyBackspace)); break;
        case KEY_RESIZE: resized = true; break;
        case KEY_MOUSE: {
          MEVENT m;
          while (getmouse(&m) == OK) {
            TerminalEvent::Kind kind = TerminalEvent::Kind::MouseMove;
            if (m.bstate & BUTTON1_PRESSED) {
              kind = TerminalEvent::Kind::MouseDown;
              // Kept between polls, so a drag that spans several of them still passes its motion
              // on.
              buttonDown_ = true;
            } else if (m.bstate & BUTTON1_RELEASED) {
              kind = TerminalEvent::Kind::MouseUp;
              buttonDown_ = false;
            } else if (!buttonDown_) {
              break;  // motion without the button held
            }
            events_.push_back(TerminalEvent::Mouse(kind, m.x, m.y));
            break;
          }
          break;
        }
        default: break;
      }
    } else {
      // Plain characters land here, including Enter and Backspace when they come as control codes;
      // other codes below 32 are dropped.
      if (ch == 27) events_.push_back(TerminalEvent::Key(kKeyEscape));
      else if (ch == '\r' || ch == '\n') events_.push_back(TerminalEvent::Key(kKeyEnter));
      else if (ch == '\t') events_.push_back(TerminalEvent::Key(kKeyTab));
      else if (ch == 127 || ch == 8) events_.push_back(TerminalEvent::Key(kKeyBackspace));
      else if (ch >= 32) events_.push_back(TerminalEvent::Key(static_cast<int>(ch)));
    }
    // Stops within the 64 events reserved by the constructor; remaining input waits for the next
    // Poll.
    if (events_.size() >= 60) break;
  }
  return events_;
}

short CursesScreen::PairOf(const Cell& cell) const {
  const ShownPair p = ShownPairOf(cell);
  return static_cast<short>(1 + p.bg * 8 + p.fg);
}

void CursesScreen::Bell() {
  if (open_) beep();
}

void CursesScreen::Present(const CellGrid& grid) {
  if (!open_) return;
  // Clips to the smaller of grid and window, which can differ just after a resize.
  const int rows = grid.Rows() < LINES ? grid.Rows() : LINES;
  const int cols = grid.Cols() < COLS ? grid.Cols() : COLS;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const Cell& cell = grid.At(col, row);
      attr_t attrs = A_NORMAL;
      short pair = 0;
      wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), 0};
      if (colour_) {
        pair = PairOf(cell);
        if (cell.fill) text[0] = L' ';
        if (ShownPairOf(cell).bold) attrs |= A_BOLD;
      }
      // With colours, bold comes from the shown pair instead of the cell's style.
      if (cell.style.bold && !colour_) attrs |= A_BOLD;
      if (cell.style.dim) attrs |= A_DIM;
      if (cell.style.reverse) attrs |= A_REVERSE;
      cchar_t c;
      setcchar(&c, text, attrs, pair, nullptr);
      mvadd_wch(row, col, &c);
    }
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace yg::terminal
