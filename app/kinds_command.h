#pragma once
// `yggrun kinds [name]`: lists the described kinds (fields, operations) content can use.

namespace CLI {
class App;
}

namespace yg {

// Adds `kinds [name]` to the command line; the command's exit code goes to `status`.
void AddKindsCommand(CLI::App& app, int& status);

}  // namespace yg
