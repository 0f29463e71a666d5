#pragma once
// `yggrun simulate`: plays many runs headless with the autopilot and reports how they went,
// with honest intervals (docs/simulate.md). `yggrun simulate merge FILE...` merges the JSON
// reports of shards played apart.

namespace CLI {
class App;
}

namespace yg {

// Adds `simulate [options]` and `simulate merge FILE...`; the exit code goes to `status`.
void AddSimulateCommand(CLI::App& app, int& status);

}  // namespace yg
