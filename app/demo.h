#pragma once
// The `demo` command: plays a run headless on the game's content, from the start node to
// the boss, with an autopilot choosing the doors, and prints one line per event (level
// loaded, node entered, dash started, door taken, run ended) to standard output. With
// `--muster` it plays instead the small frame-loop scene built in code.

#include <string>

namespace CLI {
class App;
}

namespace yg {

struct DemoOptions {
  int seed = 1;            // seeds the engine's generator and the list utility's shuffle generator
  std::string content;     // content folder; empty: the game's content/
  bool muster = false;     // play the frame-loop scene built in code instead of a run
  double seconds = 6.0;    // simulated seconds of the muster scene
  std::string dataDir;     // data folder of the save and preferences; empty: YGGRUN_DATA_DIR, XDG_DATA_HOME
  std::string character;   // ID of the unlocked character to play; empty: the content's current one
  bool resume = false;     // take up the run kept in the data folder instead of starting one
};

// Runs the demo; engine warnings and errors go to standard error. Returns the exit status.
int RunDemo(const DemoOptions& options);

// Adds `demo [--seed N] [--content F] [--muster [--seconds S]]` to `app`; when it is chosen,
// RunDemo's result is stored in `status`. A run loads the save when the game starts and saves
// when it quits (`--data-dir DIR`), banking the run's progress: runs played, best layer, gold;
// a won run opens the lootbox on the first character still locked. `--character ID` plays
// another unlocked character.
void AddDemoCommand(CLI::App& app, int& status);

}  // namespace yg
