/*
 * Drives engines through the game by tapping controls found by name, and passes each screen it
 * reaches to the caller's look. One Tour object serves the whole walk: first the title menus on an
 * engine of their own, then seeded runs, each on a fresh engine. The names already looked at
 * gather in one set shared by the title and the runs. That set steers which exits a run takes,
 * stops further runs once the listed rooms are covered, and at the end yields the missed ones.
 * Screens change only as frames are stepped, so taps are followed by frames before the next look.
 */
#include "app/screens/screen_tour.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "app/scenarios/content_folder.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/object_path.h"
#include "app/scenarios/run_scenario.h"
#include "app/terminal/glyph_rules.h"
#include "app/terminal/scene_painter.h"
#include "levels/path_node.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/character_data_database.h"

namespace yg::screens {

namespace {

// Steps are a fixed thirtieth of a second, so 15 frames on the title are half a second of game
// time however fast the machine is.
constexpr float kFrame = 1.0f / 30.0f;

// Press and release are sent with no frame between them; the caller must step frames before it
// looks at the result.
void Tap(Engine& engine, Vector2 at) {
  engine.GetInput().PointerDown(0, at);
  engine.GetInput().PointerUp(0, at);
}

// The middle of the first usable control named `name` (topmost canvas first).
bool FindNamed(Engine& engine, std::string_view name, Vector2& at, int skip = 0) {
  const auto& canvases = engine.Ui().Canvases();
  // The index is tested before it is decremented, so an empty list ends at once and index 0 is
  // still visited.
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas& canvas = *canvases[i];
    if (!canvas.IsActiveAndEnabled()) continue;
    for (const UiElement& e : canvas.Elements()) {
      // An element still fading in (alpha below 0.99) does not count yet, so a tap waits until the
      // control is practically opaque.
      if (e.object->Name() != name || !e.interactable || !e.blocksRaycasts || e.alpha < 0.99f) continue;
      if (!HasLiveHandler<PointerClickHandler>(*e.object)) continue;
      // Only elements that passed the tests above use up `skip`: with skip 1 the second usable
      // match is returned.
      if (skip-- > 0) continue;
      at = canvas.CanvasToScreen(e.worldRect).Center();
      return true;
    }
  }
  // `at` is left as it was when nothing matches, so callers must test the result before using it.
  return false;
}

bool TapNamed(Engine& engine, std::string_view name, int skip = 0) {
  Vector2 at;
  if (!FindNamed(engine, name, at, skip)) return false;
  Tap(engine, at);
  return true;
}

// The names of the tab buttons on screen (a TabButton), in drawing order.
std::vector<std::string> TabsOnScreen(Engine& engine) {
  // The names are copied out, so a caller can walk the list while its own taps change what is on
  // screen.
  std::vector<std::string> tabs;
  for (Canvas* canvas : engine.Ui().Canvases()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    for (const UiElement& e : canvas->Elements())
      if (e.alpha > 0.99f && terminal::HasComponentKind(*e.object, "TabButton")) tabs.push_back(e.object->Name());
  }
  return tabs;
}

// Keeps references to the options and the look, so both must outlive it. Use one object for the
// title and the runs, or the record of seen rooms starts over.
class Tour {
 public:
  Tour(const TourOptions& options, const ScreenLook& look) : options_(options), look_(look) {}

  bool Title(std::string& error);
  bool Run(int seed, std::string& error);
  void Missed(std::vector<std::string>& missed) const;
  bool SeenAllRooms() const {
    for (const char* room : kRooms)
      if (!seen_.count(room)) return false;
    return true;
  }

 private:
  // These strings must equal the names passed to Look; one that differs would never count as seen,
  // so the tour would use up its runs and report it missed. Names outside the list, such as "map,
  // later" or a pause tab, do not keep the tour going.
  static constexpr const char* kRooms[] = {"battle", "pause", "notice", "map", "level with doors", "jar",
                                           "merchant", "shop popup", "mystery", "end of run"};
  void Look(std::string_view screen, Engine& engine) {
    // Marked before the callback, so a screen counts as seen even if the look chooses to ignore
    // it.
    seen_.insert(std::string(screen));
    look_(screen, engine);
    // The run goes on at the size the game is authored for.
    engine.GetScreen().width = 1080;
    engine.GetScreen().height = 1920;
  }
  bool Seen(std::string_view screen) const { return seen_.count(std::string(screen)) > 0; }
  void Pause(scenarios::RunScenario& run, Engine& engine);
  // Steps the run rather than the bare engine, so the run's own bookkeeping goes on; 1.0 second is
  // about 30 steps.
  void Settle(scenarios::RunScenario& run, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) run.Step();
  }

  const TourOptions& options_;
  const ScreenLook& look_;
  std::set<std::string> seen_;
};

bool Tour::Title(std::string& error) {
  // The character records' lookup is process-wide: the title starts from the records of its own content.
  CharacterDataDatabase::InitializeOnLoad();
  Engine engine;
  const ContentErrors errors = LoadGameContent(
      engine, options_.content.empty() ? DefaultContentFolder() : options_.content);
  if (!errors.empty()) {
    error = "the content has errors:";
    for (const auto& e : errors) error += "\n  " + Format(e);
    return false;
  }
  // Seeded before the scene loads, so the random draws made while the title loads and runs repeat
  // for the same seed.
  GlobalRandom().Seed(options_.seed);
  engine.Scenes().LoadScene("Title");
  engine.Run(10, kFrame);
  Look("title", engine);
  // A button that is not found skips its whole branch below, instead of failing the tour.
  auto open = [&](std::string_view button) {
    if (!TapNamed(engine, button)) return false;
    engine.Run(15, kFrame);
    return true;
  };
  auto back = [&] {
    TapNamed(engine, "Back");
    engine.Run(15, kFrame);
  };
  if (open("Characters")) {
    Look("characters", engine);
    // The first character's card opens its popup.
    Vector2 at;
    if (FindNamed(engine, "Sigrid", at)) {
      Tap(engine, at);
      engine.Run(15, kFrame);
      Look("character popup", engine);
      if (!TapNamed(engine, "Close")) TapNamed(engine, "Cancel");
      engine.Run(15, kFrame);
    }
    // Opened from the characters screen, so it takes one step back here and another below to reach
    // the title again.
    if (open("Lootbox")) {
      Look("lootbox", engine);
      back();
    }
    back();
  }
  if (open("Encyclopedia")) {
    for (const std::string& tab : TabsOnScreen(engine)) {
      TapNamed(engine, tab);
      engine.Run(15, kFrame);
      Look("encyclopedia " + tab, engine);
    }
    // A page of the first entry of the first tab.
    const std::vector<std::string> tabs = TabsOnScreen(engine);
    // The loop above leaves the last tab open, so the first is tapped again; the comma keeps the
    // tap and its frames under the one condition.
    if (!tabs.empty()) TapNamed(engine, tabs.front()), engine.Run(15, kFrame);
    if (open("Tile")) {
      Look("encyclopedia page", engine);
      back();
    }
    back();
  }
  if (open("Settings")) {
    Look("settings", engine);
    back();
  }
  return true;
}

void Tour::Pause(scenarios::RunScenario& run, Engine& engine) {
  if (!TapNamed(engine, "PauseButton")) return;
  Settle(run, 0.5f);
  Look("pause", engine);
  for (const std::string& tab : TabsOnScreen(engine)) {
    TapNamed(engine, tab);
    Settle(run, 0.3f);
    Look("pause " + tab, engine);
  }
  TapNamed(engine, "Resume");
  Settle(run, 0.5f);
}

// Returns false for content errors alone; a run that dies or reaches the frame limit still returns
// true, and the next seed can fill the gaps.
bool Tour::Run(int seed, std::string& error) {
  Engine engine;
  scenarios::RunScenario run(engine,
                             options_.content.empty() ? DefaultContentFolder() : options_.content,
                             scenarios::RunOptions{seed}, nullptr);
  if (!run.Errors().empty()) {
    error = "the content has errors";
    return false;
  }
  // Toward a room not seen yet, by the name its way shows.
  run.chooseExit = [&](PathNode&, int ways) {
    // Pairs the word looked for on a way's sign with the room name used in the seen set. The order
    // is the preference.
    static constexpr std::pair<const char*, const char*> kWanted[] = {
        {"Merchant", "merchant"}, {"Mystery", "mystery"}, {"Jar", "jar"}};
    // With the merchant seen and ways reading "Jar" and "Mystery", the mystery is tried first and
    // way 1 is returned, though way 0 also leads to an unseen room.
    for (const auto& [word, room] : kWanted) {
      if (Seen(room)) continue;
      for (int i = 0; i < ways; ++i)
        if (auto* name = engine.Assets().Find<SharedValue<std::string>>(fmt::format("MapWayName{}", i)))
          if (name->Value().find(word) != std::string::npos) return i;
    }
    return static_cast<int>(GlobalRandom().Range(0, ways));
  };
  // May be null when the content has no such value; the map then counts as not shown.
  auto* mapShown = engine.Assets().Find<SharedValue<bool>>("MapShown");
  terminal::ScenePainter scene;
  // 54 by 96 cells over 1080 by 1920 pixels makes square cells of 20 pixels.
  terminal::CellGrid grid(54, 96);
  const terminal::CellMapping cells(1080, 1920, 54, 96);
  // The run's default frame limit ends the loop if the autopilot gets stuck.
  const int limit = scenarios::RunOptions{}.maxFrames;
  std::string level;
  run.Start();
  while (!run.Ended() && !run.Died() && run.Summary().frames < limit) {
    run.Step();
    const bool mapUp = mapShown && mapShown->Value();
    Vector2 at;
    if (run.Summary().lastLevel != level) level = run.Summary().lastLevel;
    if (!Seen("battle") && run.Battles().Counts().enemiesSent > 0) {
      Settle(run, 1.0f);
      Look("battle", engine);
      Pause(run, engine);
      // The event is raised by hand, so the notice does not depend on the run finding an item.
      if (auto* added = engine.Assets().Find<SharedEvent<std::string>>("ItemAdded")) {
        added->Raise("Whetstone");
        Settle(run, 0.5f);
        Look("notice", engine);
      }
      // Many frames have passed since `mapUp` and `level` were read, so the loop starts again with
      // fresh values.
      continue;
    }
    if (mapUp && scenarios::FindScreenPoint(engine, "MapCanvas/MapScreen/Choices/Way0", at)) {
      if (!Seen("map")) Look("map", engine);
      else if (!Seen("map, later") && run.Summary().doors >= 3) Look("map, later", engine);
      continue;
    }
    if (level.starts_with("Merchant") && !Seen("merchant") && FindNamed(engine, "Leave", at)) {
      Look("merchant", engine);
      // The first slot that can be tapped is enough: one popup is looked at and closed, then the
      // loop stops.
      for (const char* slot : {"ItemSlot1", "SkillSlot", "HealthSlot"})
        if (TapNamed(engine, slot)) {
          Settle(run, 0.5f);
          Look("shop popup", engine);
          if (!TapNamed(engine, "Close")) TapNamed(engine, "Cancel");
          Settle(run, 0.3f);
          break;
        }
      continue;
    }
    if (level.starts_with("Mystery") && !Seen("mystery")) {
      // Its answers are up.
      if (FindNamed(engine, "Choice", at)) {
        Look("mystery", engine);
        continue;
      }
    }
    // The scene is painted to find its marks, and only while one of these two rooms is still
    // wanted.
    if (!Seen("jar") || !Seen("level with doors")) {
      scene.Paint(engine, cells, grid);
      for (const terminal::SceneMark& m : scene.Marks()) {
        if (!m.visible || !m.object.Get()) continue;
        if (!Seen("jar") && terminal::HasComponentKind(*m.object.Get(), "JarArea")) {
          Look("jar", engine);
          break;
        }
        // The doors well in view, their signs with them, not just come in at the edge.
        const float height = static_cast<float>(engine.GetScreen().height);
        // On a screen 1920 high, the door must lie strictly between 384 and 1440 pixels.
        if (!Seen("level with doors") && !mapUp && m.rule->role == terminal::MarkRole::Door &&
            m.object.Get()->ActiveInHierarchy() && m.screen.y > 0.2f * height && m.screen.y < 0.75f * height) {
          Look("level with doors", engine);
          break;
        }
      }
    }
  }
  // Leaving the loop at the frame limit is not an end of run, so it is not looked at as one.
  if ((run.Ended() || run.Died()) && !Seen("end of run")) {
    Settle(run, 1.0f);
    Look("end of run", engine);
  }
  return true;
}

void Tour::Missed(std::vector<std::string>& missed) const {
  for (const char* room : kRooms)
    if (!seen_.count(room)) missed.push_back(room);
}

}  // namespace

bool TourScreens(const TourOptions& options, const ScreenLook& look, std::vector<std::string>& missed,
                 std::string& error) {
  Tour tour(options, look);
  if (!tour.Title(error)) return false;
  // At least one run is tried even when `runs` is zero or less. With seed 1 and 4 runs the seeds
  // are 1, 2, 3 and 4, stopping early once the rooms are covered.
  for (int i = 0; i < std::max(1, options.runs) && !tour.SeenAllRooms(); ++i)
    if (!tour.Run(options.seed + i, error)) return false;
  tour.Missed(missed);
  return true;
}

}  // namespace yg::screens
