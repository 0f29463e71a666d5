#pragma once
// ScreenTour: goes through every screen of the game as a player would meet it and hands each
// one, while it is up, to a look: the title and the screens it opens (characters, a character's
// popup, the lootbox, the encyclopedia's tabs and a page, settings), then seeded runs played by
// the autopilot that steer toward the rooms not seen yet (battle with its HUD, jar, merchant
// and its popup, mystery, a level's doors, the map, pause and its tabs, a notice, the end).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace yg {
class Engine;
}

namespace yg::screens {

struct TourOptions {
  std::filesystem::path content;  // empty: the game's content
  int seed = 1;
  int runs = 4;  // runs at most, seeds from `seed` on, until every room kind was seen
};

using ScreenLook = std::function<void(std::string_view screen, Engine& engine)>;

// Looks at each screen; returns false with `error` when the content does not load. Screens the
// tour could not reach are listed in `missed`.
bool TourScreens(const TourOptions& options, const ScreenLook& look, std::vector<std::string>& missed,
                 std::string& error);

}  // namespace yg::screens
