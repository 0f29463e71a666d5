/*
 * Prints the man page by walking the CLI11 command tree. WriteManual writes the fixed sections
 * around WriteCommand, which recurses depth first through the subcommands and gets each listed
 * option's heading from OptionTerm. Help texts pass through Roff on the way, while the requests
 * and font changes around them are written raw.
 */
#include "app/manual_command.h"

#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

namespace yg {

namespace {

// Text as roff shows it: backslashes and dashes escaped, no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else if (c == '\n') out += "\n.br\n";
    else out += c;
  }
  // \& prints nothing but keeps a leading dot or quote from being the first character of the line,
  // where roff would read a request: ".d" becomes "\&.d".
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string OptionTerm(const CLI::Option& option) {
  std::string names;
  if (option.get_positional()) return "\\fI" + Roff(option.get_name()) + "\\fR";
  for (const std::string& s : option.get_snames()) names += (names.empty() ? "" : ", ") + ("\\fB\\-" + Roff(s) + "\\fR");
  for (const std::string& l : option.get_lnames())
    names += (names.empty() ? "" : ", ") + ("\\fB\\-\\-" + Roff(l) + "\\fR");
  // Flags have a minimum of 0 and show no value. An option --seed of type INT gives \fB\-\-seed\fR
  // \fIINT\fR.
  if (option.get_expected_min() > 0) names += " \\fI" + Roff(option.get_type_name()) + "\\fR";
  return names;
}

void WriteCommand(const CLI::App& app, const std::string& line, std::ostream& out) {
  // Without the filter CLI11 would give only the subcommands parsed in this run, at the root just
  // `manual` itself.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    const std::string name = line + " " + sub->get_name();
    out << ".SS \"" << Roff(name) << "\"\n" << Roff(sub->get_description()) << "\n";
    for (const CLI::Option* option : sub->get_options()) {
      // Left out because the DESCRIPTION section covers it once for all commands.
      if (option->get_lnames() == std::vector<std::string>{"help"}) continue;
      out << ".TP\n" << OptionTerm(*option) << "\n" << Roff(option->get_description()) << "\n";
    }
    WriteCommand(*sub, name, out);
  }
}

}  // namespace

void WriteManual(const CLI::App& root, std::string_view version, std::ostream& out) {
  const std::string name = root.get_name();
  out << ".TH " << name << " 6 \"\" \"" << Roff(version) << "\" \"Games\"\n"
      << ".SH NAME\n"
      << name << " \\- " << Roff(root.get_description()) << "\n"
      << ".SH SYNOPSIS\n"
      << ".B " << name << "\n[\\fB\\-\\-help\\fR] [\\fB\\-\\-version\\fR] \\fICOMMAND\\fR [\\fIOPTIONS\\fR]\n"
      << ".SH DESCRIPTION\n"
      << "Each command prints its own help with \\fB\\-\\-help\\fR.\n"
      << ".SH COMMANDS\n";
  WriteCommand(root, name, out);
  // These sections are fixed text, not drawn from the command tree, so they must be kept in step
  // by hand with how content is found.
  out << ".SH ENVIRONMENT\n"
      << ".TP\n.B YGGRUN_CONTENT_DIR\n"
      << "The game's content folder, used when the program finds none next to itself.\n"
      << ".SH FILES\n"
      << ".TP\n.I ../share/yggrun/content\n"
      << "The game's content, looked for first relative to the folder of the program. Commands that load "
         "content take \\fB\\-\\-content\\fR \\fIDIR\\fR to play another folder; when none is found the error "
         "names every place looked at.\n";
}

void AddManualCommand(CLI::App& app, std::string_view version, int& status) {
  CLI::App* manual = app.add_subcommand("manual", "Print the man page (roff)");
  // The view is copied into a string because the callback runs later, when the viewed text might
  // be gone.
  manual->callback([&app, text = std::string(version), &status] {
    WriteManual(app, text, std::cout);
    status = std::cout.flush() ? 0 : 1;
  });
}

}  // namespace yg
