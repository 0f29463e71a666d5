#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/scenarios/run_scenario.h"
#include "combat/battle_mover.h"
#include "combat/direction.h"
#include "app/terminal/play_record.h"
#include "app/terminal/play_session.h"
#include "app/web/frame_builder.h"
#include "app/web/message_codec.h"
#include "app/web/web_game.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "runmap/node_object.h"
#include "platform/render/screen.h"
#include "presentation/mark_motion.h"
#include "presentation/strike_cue.h"

namespace yg::web {
namespace {

namespace fs = std::filesystem;

class WebGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("yggrun-web-game-test-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Application().persistentDataPath = dir_;
  }
  void TearDown() override {
    Application().persistentDataPath.clear();
    fs::remove_all(dir_);
  }
  GameOptions Options(const std::string& slot, int seed, bool record) {
    GameOptions o;
    o.content = YG_CONTENT_DIR;
    o.slot = slot;
    o.seed = seed;
    if (record) o.record = dir_ / ("game-" + slot + ".jsonl");
    return o;
  }
  static InputMessage Pointer(PointerPhase phase, int id, float x, float y) {
    InputMessage m;
    m.type = InputType::Pointer;
    m.phase = phase;
    m.pointerId = id;
    m.x = x;
    m.y = y;
    return m;
  }
  static InputMessage Resize(int width, int height) {
    InputMessage m;
    m.type = InputType::Resize;
    m.width = width;
    m.height = height;
    m.dpi = 480;
    return m;
  }
  // A swipe across the middle of the screen, a frame per step, as a page sends it.
  static void Swipe(WebGame& game, float fromX, float toX, float y, int id) {
    game.Apply(Pointer(PointerPhase::Down, id, fromX, y));
    game.Step(1.0f / 30);
    for (int k = 1; k <= 3; ++k) {
      game.Apply(Pointer(PointerPhase::Move, id, fromX + (toX - fromX) * k / 3.0f, y));
      game.Step(1.0f / 30);
    }
    game.Apply(Pointer(PointerPhase::Up, id, toX, y));
    game.Step(1.0f / 30);
  }
  fs::path dir_;
};

// A browser game with its recording, played while another game runs in turn on the same thread
// (they share the process-wide generators and character records): the recording replays to the
// summary and state hash the live game ended with, as `yggrun replay` prints them.
TEST_F(WebGameTest, ARecordedGameReplaysToTheSameSummaryAndHashWhileAnotherGamePlays) {
  std::string summary;
  uint64_t hash = 0;
  fs::path recording;
  {
    WebGame game(Options("recorded1", 7, true));
    WebGame other(Options("otherslot", 3, false));
    ASSERT_TRUE(game.Errors().empty());
    recording = dir_ / "game-recorded1.jsonl";
    game.Apply(Resize(1170, 2532));
    other.Apply(Resize(1080, 1920));
    std::string bytes;
    for (int frame = 0; frame < 240; ++frame) {
      if (frame % 40 == 20) Swipe(game, 200, 900, 1400 + frame, -1);
      if (frame % 50 == 10) Swipe(other, 900, 100, 900, 0);
      if (frame == 150) game.Apply(Resize(2532, 1170));  // the phone turned
      if (frame == 170) {
        InputMessage key;
        key.type = InputType::Key;
        key.down = true;
        key.key = static_cast<int>(KeyCode::Space);
        game.Apply(key);
      }
      game.Step(1.0f / 30);
      other.Step(1.0f / 30);
      game.Draw(bytes);
      other.Draw(bytes);
    }
    EXPECT_TRUE(game.Started());
    EXPECT_EQ(game.Quit(), "");
    EXPECT_EQ(game.RecordError(), "");
    summary = game.SummaryLine();
    hash = game.StateHash();
  }
  EXPECT_TRUE(summary.starts_with("summary: seed 7,")) << summary;
  EXPECT_NE(hash, 0u);

  terminal::PlayRecording loaded;
  std::string error;
  ASSERT_TRUE(terminal::LoadRecording(recording, loaded, error)) << error;
  EXPECT_EQ(loaded.header.seed, 7);
  EXPECT_EQ(loaded.header.screenWidth, 1170);
  EXPECT_EQ(loaded.header.screenHeight, 2532);
  int screens = 0, pointers = 0;
  for (const auto& f : loaded.frames)
    for (const auto& r : f.reports) {
      screens += r.kind == terminal::InputReport::Kind::Screen;
      pointers += r.kind != terminal::InputReport::Kind::Screen && r.kind != terminal::InputReport::Kind::Key;
    }
  EXPECT_EQ(screens, 1);
  EXPECT_GT(pointers, 20);

  terminal::ReplayResult replayed;
  ASSERT_TRUE(terminal::Replay(loaded, replayed, error)) << error;
  EXPECT_EQ(replayed.summaryLine, summary);
  EXPECT_EQ(replayed.hash, hash);
}

// The run waits for the page's screen size: the first frames step nothing, and the size the
// page gives is the one the run starts with; a page that never says goes on with the default.
TEST_F(WebGameTest, TheRunStartsOnceThePageSaysItsSizeOrAfterASecondWithout) {
  WebGame sized(Options("sizedslot", 1, true));
  sized.Step(1.0f / 30);
  EXPECT_FALSE(sized.Started());
  sized.Apply(Resize(390, 844));
  sized.Step(1.0f / 30);
  EXPECT_TRUE(sized.Started());
  EXPECT_EQ(sized.GetEngine().GetScreen().width, 390);

  WebGame silent(Options("silentslot", 1, false));
  int frames = 0;
  while (!silent.Started() && frames < 100) {
    silent.Step(1.0f / 30);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(silent.GetEngine().GetScreen().width, 1080);
}

// A page's keys do what they do in the terminal: 1 presses the title's first button (Start),
// Esc pauses the run and resumes it; the recording holds what they played and replays to the
// same run.
TEST_F(WebGameTest, ThePagesKeysWorkAsInTheTerminal) {
  WebGame game(Options("keys", 1, true));
  game.Apply(Resize(1920, 1080));
  auto key = [&](KeyCode code) {
    InputMessage m;
    m.type = InputType::Key;
    m.down = true;
    m.key = static_cast<int>(code);
    game.Apply(m);
    m.down = false;
    game.Apply(m);
    for (int i = 0; i < 6; ++i) game.Step(1.0f / 30);
  };
  for (int i = 0; i < 10; ++i) game.Step(1.0f / 30);
  key(KeyCode::Alpha1);
  for (int i = 0; i < 30 && !game.Run().Hero(); ++i) game.Step(1.0f / 30);
  ASSERT_NE(game.Run().Hero(), nullptr) << "1 did not start the run";
  for (int i = 0; i < 15; ++i) game.Step(1.0f / 30);
  Engine& engine = game.GetEngine();
  key(KeyCode::Escape);
  EXPECT_TRUE(engine.Assets().Find<SharedValue<bool>>("PausePanel")->Value()) << "Esc paused";
  EXPECT_EQ(engine.GetTime().timeScale, 0.0f);
  for (int i = 0; i < 10; ++i) game.Step(1.0f / 30);
  // Played by keys, the page numbers the buttons as the terminal does: each number of the pause
  // screen (its tabs and How to play) on its button.
  std::string bytes;
  FrameMessage frame;
  game.Draw(bytes);
  ASSERT_EQ(DecodeFrame(bytes, frame), "");
  int badges = 0, onButtons = 0;
  for (const DrawItem& badge : frame.changed) {
    if (badge.kind != ItemKind::Text || badge.rgba != 0xffd75fffu) continue;
    ++badges;
    const int cx = badge.x + badge.w / 2, cy = badge.y + badge.h / 2;
    bool onImage = false, onButton = false;
    for (const DrawItem& b : frame.changed) {
      if (b.kind != ItemKind::Box || cx < b.x || cx > b.x + b.w || cy < b.y || cy > b.y + b.h || b.w >= frame.width) continue;
      onImage = true;  // a tab's image or a button's
      onButton = onButton || (b.flags & kFlagInteractable);
    }
    EXPECT_TRUE(onImage) << "the " << badge.text << " at " << cx << "," << cy << " is on nothing";
    onButtons += onButton;
  }
  EXPECT_GE(onButtons, 1) << "How to play's number";
  EXPECT_GE(badges, 1);
  key(KeyCode::Escape);
  EXPECT_FALSE(engine.Assets().Find<SharedValue<bool>>("PausePanel")->Value()) << "Esc resumed";
  EXPECT_EQ(game.Quit(), "");
  terminal::PlayRecording loaded;
  std::string error;
  ASSERT_TRUE(terminal::LoadRecording(dir_ / "game-keys.jsonl", loaded, error)) << error;
  EXPECT_TRUE(loaded.header.lessons);
  terminal::ReplayResult replayed;
  ASSERT_TRUE(terminal::Replay(loaded, replayed, error)) << error;
  EXPECT_EQ(replayed.summaryLine, game.SummaryLine());
}

// A page hidden in the middle of a battle (the game paused and saved, its picture gone) and shown
// again: the recording holds the pause where it came, and replays to the same run and hash.
TEST_F(WebGameTest, APageHiddenAndShownAgainReplaysToTheSameRun) {
  WebGame game(Options("hidden", 1, true));
  game.Apply(Resize(1080, 1920));
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) game.Step(1.0f / 30);
  };
  steps(10);
  Vector2 start;
  ASSERT_TRUE(scenarios::FindScreenPoint(game.GetEngine(), "TitleCanvas/TitleScreen/BiomeSelection/Start", start));
  game.Apply(Pointer(PointerPhase::Down, 0, start.x, 1920 - start.y));
  game.Apply(Pointer(PointerPhase::Up, 0, start.x, 1920 - start.y));
  for (int i = 0; i < 60 && !game.Run().Hero(); ++i) steps(1);
  ASSERT_NE(game.Run().Hero(), nullptr) << "the tap on Start did not start the run";
  steps(90);  // into the first battle
  for (const bool hidden : {true, false}) {
    game.Apply({.type = InputType::Visibility, .hidden = hidden});
    steps(20);
  }
  steps(60);
  EXPECT_EQ(game.Quit(), "");
  terminal::PlayRecording loaded;
  std::string error;
  ASSERT_TRUE(terminal::LoadRecording(dir_ / "game-hidden.jsonl", loaded, error)) << error;
  int hides = 0;
  for (const auto& f : loaded.frames)
    for (const auto& r : f.reports) hides += r.kind == terminal::InputReport::Kind::Hidden;
  EXPECT_EQ(hides, 2);
  // Replayed as a player or the board replays it: by the program, in a process of its own (this
  // one's preferences and character records are the live game's now).
  const std::string command = std::string(YGGRUN_PROGRAM) + " replay '" + (dir_ / "game-hidden.jsonl").string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string printed;
  char buffer[512];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << printed;
  EXPECT_THAT(printed, ::testing::HasSubstr(game.SummaryLine()));
  EXPECT_THAT(printed, ::testing::HasSubstr(fmt::format("state hash: {:016x}", game.StateHash())));
}

// The page's frames of a battle the autopilot fights, decoded as the page reads them: while an
// enemy winds up, a cue item stands beside its mark, outside it, on the side its blow comes from
// (the item's side), with its wind-up filling and its countdown going down; no cue otherwise.
TEST(WebFrameTest, AWindUpIsACueItemBesideTheAttackerOnTheSideOfTheBlow) {
  Engine engine;
  scenarios::RunOptions options(1);
  scenarios::RunScenario run(engine, YG_CONTENT_DIR, options, [](double, std::string_view) {});
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  FrameBuilder builder;
  FrameMessage message, decoded;
  std::string bytes;
  std::map<uint32_t, DrawItem> page;
  std::set<int> sides;
  std::map<uint32_t, std::pair<int, int>> last;  // cue id: fill, countdown
  int cueFrames = 0;
  for (int frame = 0; frame < 30 * 240 && sides.size() < 4; ++frame) {
    run.Step();
    builder.Build(engine, message);
    EncodeFrame(message, bytes);
    ASSERT_EQ(DecodeFrame(bytes, decoded), "");
    for (const DrawItem& item : decoded.changed) page[item.id] = item;
    for (uint32_t id : decoded.removed) page.erase(id);
    int cues = 0;
    for (const auto& [id, cue] : page) {
      if (cue.kind != ItemKind::Cue) continue;
      ++cues;
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      // The attacker stands at its attack spot: the nearest mark that can be struck.
      const DrawItem* mark = nullptr;
      float best = 1e9f;
      const float cx = cue.x + cue.w * 0.5f, cy = cue.y + cue.h * 0.5f;
      for (const auto& [otherId, other] : page) {
        if (other.kind != ItemKind::Mark || !(other.flags & kFlagInteractable)) continue;
        const float d = std::hypot(other.x + other.w * 0.5f - cx, other.y + other.h * 0.5f - cy);
        if (d < best) best = d, mark = &other;
      }
      ASSERT_NE(mark, nullptr);
      const float dx = cx - (mark->x + mark->w * 0.5f), dy = cy - (mark->y + mark->h * 0.5f);
      EXPECT_GE(best, (mark->w + cue.w) * 0.5f) << "outside the mark";
      switch (static_cast<Direction>(cue.align)) {
        case Direction::Up: EXPECT_LT(dy, -std::fabs(dx)); break;  // the page's y grows downward
        case Direction::Down: EXPECT_GT(dy, std::fabs(dx)); break;
        case Direction::Right: EXPECT_GT(dx, std::fabs(dy)); break;
        case Direction::Left: EXPECT_LT(dx, -std::fabs(dy)); break;
        default: ADD_FAILURE() << "no side: " << static_cast<int>(cue.align);
      }
      sides.insert(cue.align);
      EXPECT_EQ(cue.text, "!");
      EXPECT_LE(cue.fontSize, 3);
      if (auto seen = last.find(id); seen != last.end()) {
        EXPECT_GE(cue.fill, seen->second.first) << "the ring only closes";
        EXPECT_LE(cue.fontSize, seen->second.second) << "the countdown only goes down";
      }
      last[id] = {cue.fill, cue.fontSize};
    }
    int windingUp = 0;
    SceneManager& scenes = engine.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
      for (const auto& root : scenes.GetSceneAt(i).Roots()) {
        std::vector<BattleMover*> movers;
        root->GetComponentsInChildren(movers);
        for (BattleMover* m : movers) windingUp += StrikeCue::ShownBy(m->Owner()) != nullptr;
      }
    EXPECT_EQ(cues, windingUp) << "frame " << frame;
    cueFrames += cues > 0;
  }
  EXPECT_EQ(sides.size(), 4u);
  EXPECT_GT(cueFrames, 30);
}

// A big hit shakes the page's picture and holds it a moment, each unless its setting is off; a
// lit mark carries its flag. What the frame builder sends, read back through the codec.
TEST(WebFrameTest, BigHitsShakeAndHoldThePictureAsTheSettingsAllow) {
  Engine engine;
  scenarios::RunOptions options(1);
  scenarios::RunScenario run(engine, YG_CONTENT_DIR, options, [](double, std::string_view) {});
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  for (int frame = 0; frame < 30; ++frame) run.Step();
  auto* bigHit = engine.Assets().Find<SharedEvent<void>>("BigHit");
  auto* shake = engine.Assets().Find<SharedValue<bool>>("ScreenShake");
  auto* pause = engine.Assets().Find<SharedValue<bool>>("HitPause");
  ASSERT_TRUE(bigHit && shake && pause);
  FrameBuilder builder;
  FrameMessage message, decoded;
  std::string bytes;
  struct Seen {
    int shaken = 0, held = 0, lit = 0;
  };
  auto watch = [&](int frames) {
    Seen seen;
    for (int i = 0; i < frames; ++i) {
      run.Step();
      builder.Build(engine, message);
      EncodeFrame(message, bytes);
      EXPECT_EQ(DecodeFrame(bytes, decoded), "");
      seen.shaken += decoded.shakeX != 0 || decoded.shakeY != 0;
      seen.held += (decoded.feedback & kFeedbackHeld) != 0;
      for (const DrawItem& item : decoded.changed) seen.lit += item.kind == ItemKind::Mark && (item.flags & kFlagFlash);
    }
    return seen;
  };
  struct Case {
    bool shakeOn, pauseOn;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "shake " << c.shakeOn << ", pause " << c.pauseOn);
    shake->SetValue(c.shakeOn);
    pause->SetValue(c.pauseOn);
    watch(15);  // whatever the run's own blows did settles
    bigHit->Raise();
    const Seen seen = watch(10);
    EXPECT_EQ(seen.shaken > 0, c.shakeOn);
    EXPECT_EQ(seen.held > 0, c.pauseOn);
    EXPECT_LE(seen.held, 3) << "a short hold";
    EXPECT_EQ(watch(5).held, 0);
  }
  SceneObject* hero = engine.Scenes().GetSceneByName("Game")->Find("Hero");
  ASSERT_NE(hero, nullptr);
  hero->GetComponent<MarkMotion>()->Flash();
  EXPECT_GT(watch(2).lit, 0);
}

// A page that leaves in the middle of a run and comes back (a reload, or the phone killing the
// hidden page) goes on with that run by itself, from the entry of the level it was in.
TEST_F(WebGameTest, APageThatComesBackGoesOnWithItsRunFromTheLevelsEntry) {
  int layer = -1, gold = -1;
  {
    WebGame game(Options("keptslot1", 4, false));
    game.Apply(Resize(1080, 1920));
    game.Step(1.0f / 30);
    Vector2 start;
    for (int i = 0; i < 60 && !scenarios::FindScreenPoint(game.GetEngine(), scenarios::RunScenario::kStartButton, start); ++i)
      game.Step(1.0f / 30);
    ASSERT_TRUE(scenarios::FindScreenPoint(game.GetEngine(), scenarios::RunScenario::kStartButton, start));
    game.Apply(Pointer(PointerPhase::Down, -1, start.x, 1920 - start.y));
    game.Apply(Pointer(PointerPhase::Up, -1, start.x, 1920 - start.y));
    for (int i = 0; i < 300 && game.Run().Summary().levels < 1; ++i) game.Step(1.0f / 30);
    ASSERT_EQ(game.Run().Summary().levels, 1);
    layer = game.Run().PlayerNode()->node->point.y;
    gold = game.GetEngine().Assets().Find<SharedValue<int>>("PlayerGold")->Value();
    for (int i = 0; i < 90; ++i) game.Step(1.0f / 30);
    EXPECT_EQ(game.Quit(), "");
  }
  EXPECT_TRUE(fs::exists(dir_ / "browser" / "keptslot1" / "PlayerRun.sav"));

  WebGame back(Options("keptslot1", 4, false));
  back.Apply(Resize(1080, 1920));
  for (int i = 0; i < 300 && back.Run().Summary().levels < 1; ++i) back.Step(1.0f / 30);
  EXPECT_TRUE(back.Continued());
  EXPECT_FALSE(back.GetEngine().Scenes().GetSceneByName("Title"));
  EXPECT_EQ(back.Run().Summary().levels, 1) << "the kept level counts once, as in the run before";
  EXPECT_EQ(back.Run().PlayerNode()->node->point.y, layer);
  EXPECT_EQ(back.GetEngine().Assets().Find<SharedValue<int>>("PlayerGold")->Value(), gold);

  // Another page's slot has nothing kept: it begins at the title.
  WebGame other(Options("otherslot2", 4, false));
  other.Apply(Resize(1080, 1920));
  for (int i = 0; i < 5; ++i) other.Step(1.0f / 30);
  EXPECT_FALSE(other.Continued());
}

// The frames carry what the game plays and the mixer's volumes: the title's music loop as it starts.
TEST_F(WebGameTest, FramesCarryTheSoundsTheGamePlaysAndTheVolumes) {
  WebGame game(Options("soundslot", 1, false));
  game.Apply(Resize(540, 960));
  std::vector<std::string> sounds;
  std::string bytes;
  FrameMessage frame;
  for (int i = 0; i < 200 && sounds.empty(); ++i) {
    game.Step(1.0f / 30);
    game.Draw(bytes);
    ASSERT_EQ(DecodeFrame(bytes, frame), "");
    for (const FrameEvent& cue : frame.events)
      if (cue.kind == EventKind::Sound) sounds.push_back(cue.name + (cue.flags & kEventLoop ? " loop" : "") +
                                                        (cue.flags & kEventMusic ? " music" : ""));
  }
  EXPECT_EQ(sounds, std::vector<std::string>{"music_title loop music"});
  EXPECT_EQ(frame.musicVolume, 204);  // the authored 0.8
  EXPECT_EQ(frame.effectsVolume, 204);
}

// The map screen's frame: its connections are line items (not boxes), each inside the map's view
// (the picture scrolls under a mask), and at least one climbs from a node to another.
TEST(WebFrameTest, TheMapScreensConnectionsAreLinesInsideItsView) {
  Engine engine;
  scenarios::RunScenario run(engine, YG_CONTENT_DIR, scenarios::RunOptions(1), [](double, std::string_view) {});
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  auto* shown = engine.Assets().Find<SharedValue<bool>>("MapShown");
  ASSERT_NE(shown, nullptr);
  Vector2 way;
  for (int frame = 0; frame < 30 * 120 && !(shown->Value() && scenarios::FindScreenPoint(engine, "MapCanvas/MapScreen/Choices/Way0", way)); ++frame)
    run.Step();
  ASSERT_TRUE(shown->Value()) << "no map screen in two minutes";
  FrameBuilder builder;
  FrameMessage message;
  builder.Build(engine, message);
  int lines = 0, climbing = 0;
  for (const DrawItem& item : builder.Items()) {
    if (item.kind != ItemKind::Line) continue;
    ++lines;
    climbing += std::abs(item.h) > 20;
    // The view: MapCanvas/MapScreen/Viewport, 1000 x 1400 from (40, 340) on the 1080x1920 canvas.
    for (const auto [x, y] : {std::pair<int, int>{item.x, item.y}, std::pair<int, int>{item.x + item.w, item.y + item.h}}) {
      EXPECT_GE(x, 38);
      EXPECT_LE(x, 1042);
      EXPECT_GE(y, 1920 - 1742);
      EXPECT_LE(y, 1920 - 338);
    }
  }
  EXPECT_GT(lines, 3);
  EXPECT_GT(climbing, 0);
}

}  // namespace
}  // namespace yg::web
