#pragma once
// `yggrun validate [folder]`: loads a content folder and prints its errors.

#include <string>

namespace CLI {
class App;
}

namespace yg {

struct ValidateOptions {
  std::string folder;   // empty: the game's content folder
  std::string content;  // the same, given as --content
};

// Exit code 0 when the folder loads cleanly, 1 otherwise.
int RunValidate(const ValidateOptions& options);

// Adds `validate [folder]` to the command line; the command's exit code goes to `status`.
void AddValidateCommand(CLI::App& app, int& status);

}  // namespace yg
