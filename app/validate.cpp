/*
 * Carries the `validate` command from its command-line options to an exit code: one folder is
 * chosen, loaded into a fresh engine, checked, and its errors printed. The callback set by
 * AddValidateCommand calls RunValidate, which settles on a folder and hands it to ValidateFolder.
 * The stages there share one error list, and a later stage runs only when the earlier ones left it
 * empty. CheckRunCanStart looks at assets held by the engine, so it has to follow the load.
 */
#include "app/validate.h"

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/scenarios/content_folder.h"
#include "app/scenarios/game_content.h"
#include "app/sprite_art_check.h"
#include "platform/engine.h"
#include "runmap/map_config.h"
#include "runmap/node_blueprint.h"

namespace yg {

namespace {
// The scene a run starts in: it holds the level generator and the scene loader.
constexpr const char* kPersistentScene = "Game";

// Points an error at the asset's place in its file: with a recorded path "/a" and the field
// "/scenes" the error names "/a/scenes". An asset without a recorded origin is reported under its
// own name, with no path.
ContentError At(const ContentLoader& loader, const DataAsset& asset, const std::string& field, std::string message) {
  const ContentOrigin* origin = loader.OriginOf(asset.Name());
  if (!origin) return {asset.Name(), "", std::move(message)};
  return {origin->file, origin->path + field, std::move(message)};
}
}  // namespace

ContentErrors CheckRunCanStart(Engine& engine, const ContentLoader& loader, const std::string& folder) {
  ContentErrors errors;
  if (engine.Scenes().BuildIndexOf(kPersistentScene) < 0)
    errors.push_back({folder, "",
                      fmt::format("no scene \"{}\" in the build list: a run starts in the persistent scene {}",
                                  kPersistentScene, kPersistentScene)});
  // RunProblem answers with an empty string when there is nothing to report. The loop goes on
  // after a bad config, so one run lists them all.
  for (const MapConfig* config : engine.Assets().FindAll<MapConfig>())
    if (std::string problem = config->RunProblem(); !problem.empty())
      errors.push_back(At(loader, *config, "", "the map generator refuses it: " + problem));
  for (const NodeBlueprint* blueprint : engine.Assets().FindAll<NodeBlueprint>())
    if (blueprint->scenes.empty())
      errors.push_back(At(loader, *blueprint, "/scenes",
                          "a node blueprint needs at least one scene (one is loaded when a node of its kind is entered)"));
  return errors;
}

int ValidateFolder(const std::filesystem::path& folder, std::ostream& out) {
  Engine engine;
  // Declared after the engine and before the scope that uses it: locals are destroyed in reverse,
  // so the sink is detached while both it and the log still exist.
  StderrSink sink;
  ScopedSink scoped(engine.Log(), sink);
  RegisterGameKinds(engine.Types());
  ContentLoader loader(engine);
  ContentErrors errors = loader.LoadFolder(folder);
  if (errors.empty()) errors = CheckRunCanStart(engine, loader, folder.string());
  if (errors.empty()) errors = CheckSpriteArt(folder, engine.Types());
  // Warnings are printed whether or not there are errors, and they leave the exit code alone.
  for (const ContentError& w : loader.Warnings()) out << "warning: " << Format(w) << '\n';
  if (!errors.empty()) {
    PrintContentErrors(errors, out);
    return 1;
  }
  const ContentStats& stats = loader.Stats();
  out << folder.string() << ": " << stats.files << " files, " << stats.assets << " assets, " << stats.templates
      << " templates, " << stats.scenes << " scenes, " << stats.objects << " objects: no errors\n";
  return 0;
}

int RunValidate(const ValidateOptions& options) {
  // Naming the same folder both ways is accepted. The comparison is by text, so "a" and "a/" count
  // as two folders.
  if (!options.folder.empty() && !options.content.empty() && options.folder != options.content) {
    std::cerr << "yggrun validate: give the folder once (as an argument or with --content)\n";
    return 1;
  }
  const ContentFolder content = FindContentFolder(options.folder.empty() ? options.content : options.folder);
  if (!content.Found()) {
    std::cout << content.error << '\n';
    return 1;
  }
  return ValidateFolder(content.path, std::cout);
}

void AddValidateCommand(CLI::App& app, int& status) {
  CLI::App* validate = app.add_subcommand("validate", "Load a content folder and print its errors");
  // Shared with the callback, which runs while the command line is parsed, after this function has
  // returned. `status` is held by reference, so the caller's variable must outlive the parse.
  auto options = std::make_shared<ValidateOptions>();
  validate->add_option("folder", options->folder, "Content folder (default: the game's content/)")
      ->check([](const std::string& value) { return value.empty() ? std::string("an empty folder name") : std::string(); });
  validate->add_option("--content", options->content, "Content folder, as the other commands take it")
      ->check([](const std::string& value) { return value.empty() ? std::string("an empty folder name") : std::string(); });
  validate->callback([options, &status] { status = RunValidate(*options); });
}

}  // namespace yg
