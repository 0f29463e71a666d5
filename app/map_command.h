#pragma once
// `yggrun map`: generates a run map from the game's content and prints it, so that a designer
// can see what a map config produces.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace yg {

struct MapOptions {
  int seed = 1;        // seeds the engine's generator and the list shuffle generator
  std::string config;   // map config id; empty: the content's first map config
  bool json = false;    // one JSON object instead of the drawing
  std::string content;  // content folder; empty: the game's content/
};

// Loads the content (the game's unless another folder is given), generates one map and prints it to `out`; problems (content
// errors, an unknown config, a config that makes no map) go to `err`. Returns the exit code.
int RunMap(const MapOptions& options, std::ostream& out, std::ostream& err);

// Adds `map [--seed N] [--config ID] [--json] [--content F]` to the command line; the command's exit code
// goes to `status`.
void AddMapCommand(CLI::App& app, int& status);

}  // namespace yg
