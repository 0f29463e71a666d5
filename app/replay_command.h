#pragma once
// The `replay` command: plays a recording of `yggrun play --record` headless at full speed
// and prints the run's summary and a hash of its state; the same file gives the same lines.

namespace CLI {
class App;
}

namespace yg {

// Adds `replay FILE` to `app`; when it is chosen, its exit status is stored in `status`.
void AddReplayCommand(CLI::App& app, int& status);

}  // namespace yg
