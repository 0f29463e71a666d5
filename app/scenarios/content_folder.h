#pragma once
// Where the game's content is: the folder given on the command line (`--content DIR`), or the
// first of the places an installed or a built program keeps it:
//   1. next to the program, `<program's folder>/../share/yggrun/content` (an installed copy);
//   2. the folder named by the environment variable "YGGRUN_CONTENT_DIR";
//   3. the source tree's content/, only for a program running from the build tree it was built in.
// A folder that is missing or cannot be read is an error naming every place looked at.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace yg {

struct ContentFolder {
  std::filesystem::path path;  // the folder found; empty when none was
  std::string error;           // why none was found, naming the places looked at; empty when found
  bool Found() const { return error.empty(); }
};

// One place to look, with how the user would know it ("--content", "next to the program", ...).
struct ContentPlace {
  std::filesystem::path path;  // empty: the place does not apply (an unset variable)
  std::string origin;
};

// The places looked at when no folder is given, in order, for the running program.
std::vector<ContentPlace> ContentPlaces();
// The places for a program at `program`, with `environment` the value of YGGRUN_CONTENT_DIR
// (null: unset), built in `buildTree` from the content at `sourceContent` (either empty: none).
std::vector<ContentPlace> ContentPlaces(const std::filesystem::path& program, const char* environment,
                                        const std::filesystem::path& buildTree,
                                        const std::filesystem::path& sourceContent);

// `given` when not empty (it must be a readable folder), otherwise the first readable place.
ContentFolder FindContentFolder(std::string_view given = {});
ContentFolder FindContentFolder(std::string_view given, const std::vector<ContentPlace>& places);

}  // namespace yg
