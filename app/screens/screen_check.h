#pragma once
// ScreenCheck: looks at the live interface of an engine as a player would see it at one size
// and reports what keeps it from being read or used:
// - text that does not fit its rectangle (overflows it, or is cut);
// - a control that overlaps another, or that something drawn later covers or takes its taps;
// - an element outside the screen;
// - text whose contrast against what is under it is below 4.5:1;
// - a hero, enemy or door the interface hides while no screen is laid over the scene.
// Page sizes are checked on the frame the page draws (the page's own colours and text
// measures); terminal sizes on the cell grid the terminal front end draws (the colours the
// terminal shows).

#include <string>
#include <string_view>
#include <vector>

namespace yg {
class Engine;
}

namespace yg::screens {

struct ScreenSize {
  std::string_view name;  // "1080x1920", "80x24"
  bool terminal = false;
  int width = 0, height = 0;  // screen pixels, or the terminal's columns and rows
};

// A phone, a desktop, and three terminals.
inline constexpr ScreenSize kCheckedSizes[] = {
    {"1080x1920", false, 1080, 1920}, {"1920x1080", false, 1920, 1080}, {"80x24", true, 80, 24},
    {"100x30", true, 100, 30},        {"160x50", true, 160, 50},
};

struct ScreenFault {
  std::string screen;  // the screen's name in the walk
  std::string size;
  std::string path;    // the element, "Canvas/Panel/Button", or the scene object
  std::string what;
};

// Checks what `engine` shows at `size` and appends the faults. The engine's screen is set to the
// size (terminal sizes: the size the game is authored for) and left so.
// With `picture`, a terminal size also writes the cells drawn there as text into it.
void CheckScreen(Engine& engine, std::string_view screen, const ScreenSize& size, std::vector<ScreenFault>& out,
                 std::string* picture = nullptr);

// "screen size path: what"
std::string FormatFault(const ScreenFault& fault);

}  // namespace yg::screens
