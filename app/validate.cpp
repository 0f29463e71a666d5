#include "app/validate.h"

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/scenarios/content_folder.h"
#include "app/scenarios/game_content.h"
#include "platform/engine.h"

namespace yg {

int RunValidate(const ValidateOptions& options) {
  if (!options.folder.empty() && !options.content.empty() && options.folder != options.content) {
    std::cerr << "yggrun validate: give the folder once (as an argument or with --content)\n";
    return 1;
  }
  const ContentFolder content = FindContentFolder(options.folder.empty() ? options.content : options.folder);
  if (!content.Found()) {
    std::cout << content.error << '\n';
    return 1;
  }
  const std::filesystem::path& folder = content.path;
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
  validate->add_option("--content", options->content, "Content folder, as the other commands take it");
  validate->callback([options, &status] { status = RunValidate(*options); });
}

}  // namespace yg
