#pragma once
// `yggrun save show|check [FILE] [--data-dir DIR]`: prints a save file's keys and values as JSON,
// or only checks that it can be read. FILE defaults to "PlayerFile.sav" in the data folder.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace yg {

struct SaveCommandOptions {
  std::string file;     // empty: the data folder's PlayerFile.sav
  std::string dataDir;  // empty: YGGRUN_DATA_DIR, then $XDG_DATA_HOME/yggrun
  bool show = true;     // false: check only
};

// Reads the file; `show` prints {"key": value, ...} to `out`, `check` a one-line verdict. When
// it cannot be read, the reason goes to `err` and the result is 1.
int RunSaveCommand(const SaveCommandOptions& options, std::ostream& out, std::ostream& err);

void AddSaveCommand(CLI::App& app, int& status);

}  // namespace yg
