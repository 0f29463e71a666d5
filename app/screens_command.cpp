/*
 * Registers the `screens` subcommand, which has two modes sharing one request. With --check, the
 * tour walks the game and its look callback runs the checker at the listed sizes, gathering faults
 * that are printed at the end. Without it, one moment of a seeded run is captured and dumped. Both
 * modes report through the caller's `status`.
 */
#include "app/screens_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/scenarios/screen_moment.h"
#include "app/screens/screen_check.h"
#include "app/screens/screen_tour.h"

namespace yg {

namespace {

struct CheckRequest {
  bool check = false;
  std::string only;  // a screen's name, or empty: all of them
  bool show = false;  // print the terminal's pictures too
};

// Returns 0 only when there are no faults, no missed rooms and the output was written; a room that
// could not be reached fails the check too.
int CheckScreens(const scenarios::ScreensRequest& request, const CheckRequest& check) {
  std::vector<screens::ScreenFault> faults;
  std::vector<std::string> missed, looked;
  std::string error;
  screens::TourOptions options;
  options.content = request.content;
  options.seed = request.seed;
  const screens::ScreenLook look = [&](std::string_view screen, Engine& engine) {
    // Recorded before the --only filter, so the final count covers the screens walked, not just
    // the one checked.
    looked.emplace_back(screen);
    if (!check.only.empty() && screen != check.only) return;
    for (const screens::ScreenSize& size : screens::kCheckedSizes) {
      // Starts empty for each size; page sizes leave it empty, so nothing is printed for them.
      std::string picture;
      screens::CheckScreen(engine, screen, size, faults, check.show ? &picture : nullptr);
      // A string_view need not end in a zero byte, so its length is passed along with its pointer.
      if (!picture.empty()) std::printf("--- %.*s at %.*s\n%s", static_cast<int>(screen.size()), screen.data(),
                                        static_cast<int>(size.name.size()), size.name.data(), picture.c_str());
    }
  };
  if (!screens::TourScreens(options, look, missed, error)) {
    std::fprintf(stderr, "yggrun screens: %s\n", error.c_str());
    return 1;
  }
  for (const screens::ScreenFault& f : faults) std::printf("%s\n", screens::FormatFault(f).c_str());
  for (const std::string& m : missed) std::printf("not reached: %s\n", m.c_str());
  std::printf("%zu screens at %zu sizes: %zu faults%s\n", looked.size(), std::size(screens::kCheckedSizes),
              faults.size(), missed.empty() ? "" : ", some screens not reached");
  return faults.empty() && missed.empty() && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

void AddScreensCommand(CLI::App& app, int& status) {
  CLI::App* screens = app.add_subcommand(
      "screens", "Print the interface tree live at a moment of a seeded demo run (kinds, rectangles, texts, fills), "
                 "or check every screen at the phone's, desktop's and terminals' sizes");
  // The options are bound to these objects and filled during parsing, after this function has
  // returned; the callback's copies of the pointers keep them alive. `status` is held by reference
  // and must outlive the parse.
  auto request = std::make_shared<scenarios::ScreensRequest>();
  auto check = std::make_shared<CheckRequest>();
  auto content = std::make_shared<std::string>();
  screens->add_option("--seed", request->seed, "Seed of the run's random draws")->capture_default_str();
  screens->add_option("--at", request->at, std::string("When: ") + scenarios::kScreenMoments)->capture_default_str();
  screens->add_option("--content", *content, "Content folder (default: the game's content/)");
  screens->add_flag("--check", check->check,
                    "Walk every screen and report text that does not fit, controls overlapped or covered, elements "
                    "off the screen and text of low contrast, at 1080x1920, 1920x1080, 80x24, 100x30 and 160x50; "
                    "exit 1 on any");
  screens->add_option("--only", check->only, "With --check: only the screen of this name");
  screens->add_flag("--show", check->show, "With --check: print what the terminal draws at each of its sizes");
  screens->callback([request, check, content, &status] {
    request->content = *content;
    if (check->check) {
      status = CheckScreens(*request, *check);
      return;
    }
    std::string dump, error;
    if (!scenarios::CaptureScreens(*request, dump, error)) {
      std::fprintf(stderr, "yggrun screens: %s\n", error.c_str());
      status = 1;
      return;
    }
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    // Flushing here turns a failed write, such as a full disk, into exit code 1.
    status = std::fflush(stdout) == 0 ? 0 : 1;
  });
}

}  // namespace yg
