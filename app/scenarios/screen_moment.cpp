/*
 * Brings a fresh engine to the requested moment and hands its screens to DumpScreens. Title
 * moments load only the Title scene and, where needed, tap a menu button; the others step a seeded
 * RunScenario until a condition holds, and some then play an action and more frames. `dump` is
 * written only on success; every failure returns false with `error` set.
 */
#include "app/scenarios/screen_moment.h"

#include <charconv>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "app/scenarios/screen_dump.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reactive.h"
#include "platform/random.h"
#include "progression/character_data_database.h"

namespace yg::scenarios {

namespace {

constexpr float kFrame = 1.0f / 30.0f;

std::string ContentErrorsText(const ContentErrors& errors) {
  std::string text = "the content has errors:";
  for (const auto& e : errors) text += "\n  " + Format(e);
  return text;
}

// Steps `seconds` of frames of the run.
void Settle(RunScenario& run, float seconds) {
  // Counts each step as kFrame, so 1.0 comes to about 30 steps.
  for (float t = 0; t < seconds; t += kFrame) run.Step();
}

bool Tap(Engine& engine, std::string_view path) {
  Vector2 at;
  // Without a screen point nothing is sent. Press and release are given at one point with no frame
  // between them, so the caller must run frames afterwards for the tap to show.
  if (!FindScreenPoint(engine, path, at)) return false;
  engine.GetInput().PointerDown(0, at);
  engine.GetInput().PointerUp(0, at);
  return true;
}

// The screens reached from the title, by the menu button that opens each.
constexpr std::pair<std::string_view, std::string_view> kTitleScreens[] = {
    {"characters", "TitleCanvas/TitleScreen/Menu/Characters"},
    {"encyclopedia", "TitleCanvas/TitleScreen/Menu/Encyclopedia"},
    {"settings", "TitleCanvas/TitleScreen/Menu/Settings"},
};

// The title, or one of the screens it opens (`button` taps through to it).
bool Title(const ScreensRequest& request, std::string_view button, std::string& dump, std::string& error) {
  // The character records' lookup is process-wide: the title starts from the records of its own content.
  CharacterDataDatabase::InitializeOnLoad();
  Engine engine;
  const ContentErrors errors = LoadGameContent(engine, request.content.empty() ? DefaultContentFolder() : request.content);
  if (!errors.empty()) {
    error = ContentErrorsText(errors);
    return false;
  }
  // Seeded ahead of the scene load, so that draws made while the title loads and runs follow the
  // request's seed.
  GlobalRandom().Seed(request.seed);
  engine.Scenes().LoadScene("Title");
  engine.Run(10, kFrame);
  if (!button.empty()) {
    if (!Tap(engine, button)) {
      error = fmt::format("the title has no button {} on screen", button);
      return false;
    }
    // The screen fades in.
    engine.Run(15, kFrame);
  }
  dump = DumpScreens(engine);
  return true;
}

}  // namespace

bool CaptureScreens(const ScreensRequest& request, std::string& dump, std::string& error) {
  const std::string& at = request.at;
  if (at == "title") return Title(request, {}, dump, error);
  for (const auto& [name, button] : kTitleScreens)
    if (at == name) return Title(request, button, dump, error);
  double seconds = -1;
  if (at != "battle" && at != "pause" && at != "notice" && at != "map" && at != "end") {
    const auto [end, ec] = std::from_chars(at.data(), at.data() + at.size(), seconds);
    // The whole string must be a number: "12.5" passes, while "12s", "-3" and an empty string are
    // turned down.
    if (ec != std::errc() || end != at.data() + at.size() || seconds < 0) {
      error = fmt::format("unknown moment \"{}\" (expected {})", at, kScreenMoments);
      return false;
    }
  }
  Engine engine;
  RunScenario run(engine, request.content.empty() ? DefaultContentFolder() : request.content, RunOptions{request.seed},
                  nullptr);
  if (!run.Errors().empty()) {
    error = ContentErrorsText(run.Errors());
    return false;
  }
  const int limit = RunOptions{}.maxFrames;
  run.Start();
  auto* mapShown = engine.Assets().Find<SharedValue<bool>>("MapShown");
  // A time is tested first; of the named moments, "end" and "map" have conditions of their own,
  // while "battle", "pause" and "notice" share the last one.
  auto reached = [&] {
    if (seconds >= 0) return engine.GetTime().time >= seconds;
    if (at == "end") return run.Ended() || run.Died();
    if (at == "map") {
      Vector2 p;
      return mapShown && mapShown->Value() && FindScreenPoint(engine, "MapCanvas/MapScreen/Choices/Way0", p);
    }
    // In a battle: an enemy has come to strike.
    return run.Battles().Counts().enemiesSent > 0;
  };
  while (!reached()) {
    // The moment is tested before this, so one reached on the last allowed frame still counts. A
    // finished or lost run is a failure except for "end", where either outcome is the moment
    // itself.
    if (run.Summary().frames >= limit || ((run.Ended() || run.Died()) && at != "end")) {
      error = fmt::format("the run of seed {} never reached the moment \"{}\"", request.seed, at);
      return false;
    }
    run.Step();
  }
  if (at == "battle") Settle(run, 1.0f);
  if (at == "end") Settle(run, 1.0f);
  if (at == "notice") {
    // An item taken in through the game's own inventory event: the notice follows the inventory.
    if (auto* added = engine.Assets().Find<SharedEvent<std::string>>("ItemAdded")) added->Raise("Whetstone");
    Settle(run, 0.5f);
  }
  if (at == "pause") {
    Settle(run, 1.0f);
    if (!Tap(engine, "HudCanvas/PauseButton")) {
      error = "the pause button is not on screen";
      return false;
    }
    // The tap takes effect only as frames are played; a dump straight after it would still show
    // the screen before the pause.
    Settle(run, 0.5f);
  }
  dump = DumpScreens(engine);
  return true;
}

}  // namespace yg::scenarios
