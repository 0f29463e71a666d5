#pragma once
// `yggrun validate [folder]`: loads a content folder and prints its errors, then checks that a
// run can start on it (the persistent scene, the map configs the generator accepts, the scenes
// of every node blueprint). Clean exactly when the game's run can start.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/content/content_error.h"

namespace CLI {
class App;
}

namespace yg {

class ContentLoader;
class Engine;

struct ValidateOptions {
  std::string folder;   // empty: the game's content folder
  std::string content;  // the same, given as --content
};

// What keeps a run from starting on content that loaded without errors; `folder` names
// errors that belong to no file.
ContentErrors CheckRunCanStart(Engine& engine, const ContentLoader& loader, const std::string& folder);

// Loads `folder` with the game's kinds, checks it, prints the errors and warnings to `out`.
// Exit code 0 when the folder is clean, 1 otherwise.
int ValidateFolder(const std::filesystem::path& folder, std::ostream& out);

// Exit code 0 when the folder loads cleanly, 1 otherwise.
int RunValidate(const ValidateOptions& options);

// Adds `validate [folder]` to the command line; the command's exit code goes to `status`.
void AddValidateCommand(CLI::App& app, int& status);

}  // namespace yg
