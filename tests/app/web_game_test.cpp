#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/scenarios/run_scenario.h"
#include "app/terminal/play_record.h"
#include "app/terminal/play_session.h"
#include "app/web/frame_builder.h"
#include "app/web/message_codec.h"
#include "app/web/web_game.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/render/screen.h"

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
    for (const CueItem& cue : frame.cues)
      if (cue.kind == CueKind::Sound) sounds.push_back(cue.name + (cue.flags & kCueLoop ? " loop" : "") +
                                                        (cue.flags & kCueMusic ? " music" : ""));
  }
  EXPECT_EQ(sounds, std::vector<std::string>{"music_title loop music"});
  EXPECT_EQ(frame.musicVolume, 204);  // the authored 0.8
  EXPECT_EQ(frame.effectsVolume, 204);
}

}  // namespace
}  // namespace yg::web
