#pragma once
// A moment of a seeded demo run at which to look at the live screens: a named moment of the
// run ("battle", "pause", "notice", "map", "end") or a number of simulated seconds, or the title
// and the screens it opens ("title", "characters", "encyclopedia", "settings").

#include <filesystem>
#include <string>

namespace yg::scenarios {

struct ScreensRequest {
  int seed = 1;
  std::string at = "battle";
  // The content folder (empty: the game's content).
  std::filesystem::path content;
};

// The names of the moments, for help texts.
inline constexpr const char* kScreenMoments = "title, characters, encyclopedia, settings, battle, pause, notice, map, end or a number of seconds";

// Plays the run up to the moment and returns the dump of the screens then (DumpScreens), or
// false with `error` saying why (bad content, an unknown moment, a moment the run never reached).
bool CaptureScreens(const ScreensRequest& request, std::string& dump, std::string& error);

}  // namespace yg::scenarios
