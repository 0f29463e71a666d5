#pragma once
// The `demo` command: builds the demo scene, steps it headless at 30 frames per second and
// prints what happens, one line per event, to standard output.

namespace CLI {
class App;
}

namespace yg {

struct DemoOptions {
  double seconds = 6.0;  // simulated seconds to run
  int seed = 1;          // seed of the engine's global generator
};

// Runs the demo; engine warnings and errors go to standard error. Returns the exit status.
int RunDemo(const DemoOptions& options);

// Adds `demo [--seconds S] [--seed N]` to `app`; when it is chosen, RunDemo's result is
// stored in `status`.
void AddDemoCommand(CLI::App& app, int& status);

}  // namespace yg
