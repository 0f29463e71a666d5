/*
 * Reads a save file and either prints its keys and values as JSON or reports only whether it can
 * be read. Both subcommands run the same function with a different flag, and their callbacks store
 * its result as the exit status. When the save comes from the data folder, showing it also
 * describes the run kept beside it, even if the save itself cannot be read.
 */
#include "app/save_command.h"

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "persistence/run_file.h"
#include "persistence/save_utility.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

namespace yg {

namespace {
// The run in progress kept beside the save, in one line; read only (a damaged file is left where
// it is: the game sets it aside when it next starts).
std::string KeptRunLine(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return "run in progress: none";
  std::string bytes;
  RunFile::Json run;
  std::string problem = ReadWholeFile(file, bytes);
  // Decoding is tried only once the bytes were read, so the message names the first step that
  // failed.
  if (problem.empty()) problem = RunFile::Decode(bytes, run);
  if (!problem.empty()) return "run in progress: " + file.string() + " cannot be read: " + problem;
  // A run without a summary gives an empty object here, and the defaults below then print layer 0,
  // character "?" and 0 gold.
  const RunFile::Json summary = run.value("summary", RunFile::Json::object());
  return "run in progress: layer " + std::to_string(summary.value("layer", 0)) + ", " +
         summary.value("character", std::string("?")) + ", " + std::to_string(summary.value("gold", 0)) +
         " gold; it goes on from the entry of " + summary.value("scene", std::string("?"));
}
}  // namespace

int RunSaveCommand(const SaveCommandOptions& options, std::ostream& out, std::ostream& err) {
  std::filesystem::path path = options.file;
  std::filesystem::path runFile;
  if (path.empty()) {
    const std::filesystem::path folder = ResolveDataFolder(options.dataDir);
    if (folder.empty()) {
      err << "yggrun save: no data folder: set --data-dir, YGGRUN_DATA_DIR, XDG_DATA_HOME or HOME\n";
      return 1;
    }
    path = folder / "PlayerFile.sav";
    // Set only on this path: with an explicit file, runFile stays empty and no run is looked for.
    runFile = folder / RunFile::kFileName;
  }
  SaveData record;
  if (std::string problem = SaveUtility::ReadFile(path, record); !problem.empty()) {
    err << "yggrun save: " << path.string() << " cannot be read: " << problem << "\n";
    if (options.show && !runFile.empty()) out << KeptRunLine(runFile) << "\n";
    return 1;
  }
  if (!options.show) {
    out << path.string() << ": ok, " << record.names.size() << " keys\n";
    return 0;
  }
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (size_t i = 0; i < record.names.size(); ++i) {
    // Names and values are paired by index; the ordered object keeps the record's order when
    // printed.
    const SaveValue value = record.saves[i]->Value();
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Vectors become arrays of their components, so (1, 2) prints as [1.0, 2.0]; a value
          // holding nothing prints as null.
          if constexpr (std::is_same_v<V, Vector2>) values[record.names[i]] = {v.x, v.y};
          else if constexpr (std::is_same_v<V, Vector3>) values[record.names[i]] = {v.x, v.y, v.z};
          else if constexpr (std::is_same_v<V, std::monostate>) values[record.names[i]] = nullptr;
          else values[record.names[i]] = v;
        },
        value);
  }
  // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw on
  // them.
  out << values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  if (!runFile.empty()) out << KeptRunLine(runFile) << "\n";
  return 0;
}

void AddSaveCommand(CLI::App& app, int& status) {
  CLI::App* save = app.add_subcommand("save", "Show or check a save file");
  save->require_subcommand(1);
  for (const bool show : {true, false}) {
    // The callback runs at parsing, after this function has returned, so it shares ownership of
    // the options; `status` is held by reference and must outlive the parse.
    auto options = std::make_shared<SaveCommandOptions>();
    options->show = show;
    CLI::App* command = show ? save->add_subcommand("show", "Print the save's keys and values as JSON, then the run in progress")
                             : save->add_subcommand("check", "Check that the save can be read");
    command->add_option("file", options->file, "Save file (default: PlayerFile.sav in the data folder)");
    command->add_option("--data-dir", options->dataDir, "Data folder (default: YGGRUN_DATA_DIR, $XDG_DATA_HOME/yggrun)");
    command->callback([options, &status] { status = RunSaveCommand(*options, std::cout, std::cerr); });
  }
}

}  // namespace yg
