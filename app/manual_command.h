#pragma once
// `yggrun manual`: prints the program's man page (roff, section 6) written from the command
// line's own description: every command with its options and their help texts, then where the
// program looks for its content.

#include <iosfwd>
#include <string_view>

namespace CLI {
class App;
}

namespace yg {

// Writes the man page of `root` for the program's `version` text.
void WriteManual(const CLI::App& root, std::string_view version, std::ostream& out);

// Adds `manual` to `app`; it describes `app` as a whole once the command line is parsed.
void AddManualCommand(CLI::App& app, std::string_view version, int& status);

}  // namespace yg
