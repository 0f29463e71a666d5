/*
 * Registers the screens subcommand and turns its outcome into the process status. Parsing fills a
 * shared request, then the callback captures the dump, writing it to stdout on success or an error
 * to stderr.
 */
#include "app/screens_command.h"

#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/scenarios/screen_moment.h"

namespace yg {

void AddScreensCommand(CLI::App& app, int& status) {
  CLI::App* screens = app.add_subcommand(
      "screens", "Print the interface tree live at a moment of a seeded demo run (kinds, rectangles, texts, fills)");
  // The parser writes through references into these objects after this function has returned, so
  // the callback's shared pointers keep them alive. The captured status must likewise outlive the
  // app.
  auto request = std::make_shared<scenarios::ScreensRequest>();
  auto content = std::make_shared<std::string>();
  screens->add_option("--seed", request->seed, "Seed of the run's random draws")->capture_default_str();
  screens->add_option("--at", request->at, std::string("When: ") + scenarios::kScreenMoments)->capture_default_str();
  screens->add_option("--content", *content, "Content folder (default: the game's content/)");
  screens->callback([request, content, &status] {
    request->content = *content;
    std::string dump, error;
    if (!scenarios::CaptureScreens(*request, dump, error)) {
      std::fprintf(stderr, "yggrun screens: %s\n", error.c_str());
      status = 1;
      return;
    }
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    // Flushing here brings out write errors still hidden by buffering, such as a full disk, so
    // they give status 1.
    status = std::fflush(stdout) == 0 ? 0 : 1;
  });
}

}  // namespace yg
