#include "app/validate.h"

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"

namespace yg {

int RunValidate(const ValidateOptions& options) {
  const std::filesystem::path folder =
      options.folder.empty() ? DefaultContentFolder() : std::filesystem::path(options.folder);
  Engine engine;
  StderrSink sink;
  ScopedSink scoped(engine.Log(), sink);
  ContentStats stats;
  const ContentErrors errors = LoadGameContent(engine, folder, &stats);
  if (!errors.empty()) {
    PrintContentErrors(errors, std::cout);
    return 1;
  }
  std::cout << folder.string() << ": " << stats.files << " files, " << stats.assets << " assets, " << stats.templates
            << " templates, " << stats.scenes << " scenes, " << stats.objects << " objects: no errors\n";
  return 0;
}

void AddValidateCommand(CLI::App& app, int& status) {
  CLI::App* validate = app.add_subcommand("validate", "Load a content folder and print its errors");
  auto options = std::make_shared<ValidateOptions>();
  validate->add_option("folder", options->folder, "Content folder (default: the game's content/)");
  validate->callback([options, &status] { status = RunValidate(*options); });
}

}  // namespace yg
