#pragma once
// The data folder: where saves, preferences and local records live.

#include <filesystem>
#include <string>

namespace yg {

// The data folder chosen by, in order: `option` (the command line's --data-dir) when not
// empty, the environment variable YGGRUN_DATA_DIR, $XDG_DATA_HOME/yggrun, ~/.local/share/yggrun.
// Empty when none of them can be formed (no HOME).
std::filesystem::path ResolveDataFolder(const std::string& option);

// Creates `folder` if needed and checks that files can be written there. Returns an empty
// string when it is usable, otherwise what is wrong, naming the folder.
std::string PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace yg
