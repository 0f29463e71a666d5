/*
 * Turns the CLI11 command tree into a bash script. Collect flattens the tree into one CommandWords
 * record per command, keyed by its path, and WriteBashCompletion prints these records as arms of
 * case statements. When the user asks for a completion, the script rebuilds the path from the
 * words typed so far, picks the matching arm and offers its words.
 */
#include "app/completion_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

namespace yg {

namespace {

struct CommandWords {
  std::string path;                  // "/simulate/merge"; "" for the program itself
  std::vector<std::string> words;    // subcommands and every option name
  std::vector<std::string> valued;   // options that take a value
  std::vector<std::pair<std::string, std::string>> choices;  // option, its allowed values
};

// The values an option is checked against ("TEXT:{careful,reckless}" gives "careful reckless").
std::string Choices(const CLI::Option& option) {
  const std::string type = option.get_type_name();
  // Without a ":{" open is npos, and the search for '}' from there gives npos too, so an option
  // with no such list yields an empty string.
  const std::size_t open = type.find(":{"), close = type.find('}', open);
  if (open == std::string::npos || close == std::string::npos) return {};
  std::string values = type.substr(open + 2, close - open - 2);
  for (char& c : values)
    if (c == ',') c = ' ';
  return values;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

void Collect(const CLI::App& app, const std::string& path, std::vector<CommandWords>& out) {
  CommandWords command{path, {}, {}, {}};
  // The filter that accepts everything is needed: without one CLI11 returns only the subcommands
  // parsed on the current command line.
  const std::vector<const CLI::App*> subcommands = app.get_subcommands([](const CLI::App*) { return true; });
  for (const CLI::App* sub : subcommands) command.words.push_back(sub->get_name());
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_positional()) continue;
    std::vector<std::string> names;
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    for (const std::string& name : names) {
      command.words.push_back(name);
      // Flags have a minimum of 0, so the word after one is completed as usual.
      if (option->get_expected_min() > 0) command.valued.push_back(name);
      if (const std::string values = Choices(*option); !values.empty()) command.choices.emplace_back(name, values);
    }
  }
  out.push_back(std::move(command));
  for (const CLI::App* sub : subcommands) Collect(*sub, path + "/" + sub->get_name(), out);
}

}  // namespace

void WriteBashCompletion(const CLI::App& root, std::ostream& out) {
  std::vector<CommandWords> commands;
  Collect(root, "", commands);
  const std::string name = root.get_name();
  out << "# bash completion for " << name << ", written by `" << name << " completion bash`.\n"
      << "_" << name << "() {\n"
      << "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\" path=\"\" i\n"
      << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "    case \"$path/${COMP_WORDS[i]}\" in\n";
  std::string known;
  // Joins the paths into one pattern such as /demo|/map. For `yggrun demo --seed 5` the script's
  // loop matches "/demo" and moves there, while "/demo/--seed" matches nothing and leaves the path
  // alone. The root is skipped, as the loop starts there.
  for (const CommandWords& command : commands)
    if (!command.path.empty()) known += (known.empty() ? "" : "|") + command.path;
  if (!known.empty()) out << "      " << known << ") path=\"$path/${COMP_WORDS[i]}\" ;;\n";
  out << "    esac\n"
      << "  done\n"
      << "  local words=\"\" valued=\"\"\n"
      << "  case \"$path\" in\n";
  for (const CommandWords& command : commands)
    out << "    \"" << command.path << "\") words=\"" << Joined(command.words) << "\" valued=\"" << Joined(command.valued)
        << "\" ;;\n";
  out << "  esac\n";
  // Options with a fixed set of values offer them.
  bool anyChoices = false;
  for (const CommandWords& command : commands)
    for (const auto& [option, values] : command.choices) {
      if (!anyChoices) out << "  case \"$path $prev\" in\n";
      anyChoices = true;
      out << "    \"" << command.path << " " << option << "\") COMPREPLY=($(compgen -W \"" << values
          << "\" -- \"$cur\")); return ;;\n";
    }
  if (anyChoices) out << "  esac\n";
  // Options with choices are in valued too, so their arms have to come first and return. The
  // spaces around $valued and $prev make only whole words match, and an empty COMPREPLY hands over
  // to the file completion of `-o default`.
  out << "  # After an option that takes a value, let bash complete file names.\n"
      << "  case \" $valued \" in *\" $prev \"*) COMPREPLY=(); return ;; esac\n"
      << "  COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
      << "}\n"
      << "complete -o default -F _" << name << " " << name << "\n";
}

void AddCompletionCommand(CLI::App& app, int& status) {
  CLI::App* completion = app.add_subcommand("completion", "Print a shell completion script (bash)");
  // The callback shares ownership, because CLI11 writes to this string during parsing, after this
  // function has returned.
  auto shell = std::make_shared<std::string>("bash");
  completion->add_option("shell", *shell, "The shell")->check(CLI::IsMember({"bash"}))->capture_default_str();
  completion->callback([shell, &app, &status] {
    WriteBashCompletion(app, std::cout);
    // Flushing here makes a failed write show in the exit status.
    status = std::cout.flush() ? 0 : 1;
  });
}

}  // namespace yg
