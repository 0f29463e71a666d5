#pragma once
// `yggrun completion bash`: prints a bash completion script for the command line as it is
// described (its commands, their subcommands and options), so that it follows every command
// added to the app without being written by hand.

#include <iosfwd>

namespace CLI {
class App;
}

namespace yg {

// Writes the bash completion of `root` and its subcommands.
void WriteBashCompletion(const CLI::App& root, std::ostream& out);

// Adds `completion bash` to `app`; it describes `app` as a whole once the command line is parsed.
void AddCompletionCommand(CLI::App& app, int& status);

}  // namespace yg
