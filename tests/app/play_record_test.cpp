#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/terminal/state_hash.h"
#include "tests/app/terminal_test_kit.h"

namespace yg::terminal {
namespace {

using ::testing::HasSubstr;

std::string ReplayText(const ReplayResult& r) {
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, r.hash);
  return r.summaryLine + "\nstate hash: " + hash + "\n";
}

// A person's play recorded in the terminal (`yggrun play --seed 3 --record …` in tmux at 100x30
// with a fresh data folder: Start on the title, strokes through the first battle, a throw, the
// pause screen and its Skill tab, the jar broken and its battle fought, on to the map screen,
// then Q) replays to the stored summary and hash. YG_UPDATE_SNAPSHOTS=1 stores them anew.
TEST(PlayRecordTest, AStoredRecordingReplaysToTheStoredSummaryAndHash) {
  const std::filesystem::path record = test::SourcePath("tests/app/play_records/title_seed3.jsonl");
  const std::filesystem::path expected = test::SourcePath("tests/app/play_records/title_seed3.expected");
  PlayRecording recording;
  std::string error;
  ASSERT_TRUE(LoadRecording(record, recording, error)) << error;
  EXPECT_FALSE(recording.header.autopilot);
  EXPECT_TRUE(recording.header.title);
  ReplayResult result;
  ASSERT_TRUE(Replay(recording, result, error)) << error;
  EXPECT_THAT(result.summaryLine, HasSubstr("summary: seed 3"));
  EXPECT_GT(result.summary.battles.enemiesKilled, 0);
  const std::string text = ReplayText(result);
  if (test::UpdatingSnapshots()) {
    std::ofstream(expected) << text;
    return;
  }
  EXPECT_EQ(test::ReadFile(expected), text);
  // Twice the same.
  ReplayResult again;
  ASSERT_TRUE(Replay(recording, again, error));
  EXPECT_EQ(ReplayText(again), text);
}

// What a session played (keys, mouse and the autopilot) and what its recording replays to
// are the same run.
TEST(PlayRecordTest, ASessionAndTheReplayOfItsRecordingEndTheSame) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "yg_play_record_test.jsonl";
  SessionOptions o;
  o.seed = 5;
  o.autopilot = true;
  o.record = file;
  uint64_t hash = 0;
  scenarios::RunSummary summary;
  {
    test::Session s(o);
    s.Frames(10);
    s.Key(kKeyRight);
    s.Key(' ');
    s.Frame({TerminalEvent::Mouse(TerminalEvent::Kind::MouseDown, 40, 12),
             TerminalEvent::Mouse(TerminalEvent::Kind::MouseMove, 45, 12)});
    s.Frame({TerminalEvent::Mouse(TerminalEvent::Kind::MouseUp, 50, 12)});
    for (int i = 0; i < 200; ++i) s.session.Frame({}, i % 3 == 0 ? 0.05f : 1.0f / 60.0f);  // uneven deltas
    s.session.Quit();
    ASSERT_TRUE(s.session.Finish());
    summary = s.session.Run().Summary();
    hash = StateHash(s.engine, summary);
  }
  PlayRecording recording;
  std::string error;
  ASSERT_TRUE(LoadRecording(file, recording, error)) << error;
  EXPECT_EQ(recording.frames.size(), static_cast<size_t>(summary.frames));
  ReplayResult result;
  ASSERT_TRUE(Replay(recording, result, error)) << error;
  EXPECT_EQ(result.summary.frames, summary.frames);
  EXPECT_EQ(result.summary.battles.hitsLanded, summary.battles.hitsLanded);
  EXPECT_EQ(result.hash, hash);
  std::filesystem::remove(file);
}

TEST(PlayRecordTest, ABrokenRecordingNamesTheLineAndWhatIsWrong) {
  const std::string header = R"({"record": "yggrun play", "seed": 1})";
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"", "empty file"},
      {R"({"record": "something else"})", ":1: not a recording of yggrun play"},
      {header + "\n{\"dt\": 0.03, \"in\": []}\nnot json", ":3: not a JSON object"},
      {header + "\n{\"dt\": -1, \"in\": []}", ":2: dt must be"},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"key\", \"Nope\"]]}", ":2: unknown key \"Nope\""},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"poke\", -1, 1, 2]]}", ":2: unknown input \"poke\""},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"down\", -1]]}", ":2: malformed"},
      {R"({"record": "yggrun play", "screen": [0, 10]})", ":1: the screen size must be whole numbers"},
      {R"({"record": "yggrun play", "start": "map"})", ":1: start must be \"game\" or \"title\""},
      // Numbers out of range are refused, never cast: a recording may come from anywhere.
      {"\n", ":1: the first line must be the recording's header"},
      {R"({"record": "yggrun play", "seed": 1e300})", ":1: the seed must be a whole number"},
      {R"({"record": "yggrun play", "seed": 1099511627776})", ":1: the seed must be a whole number"},
      {R"({"record": "yggrun play", "seed": -1})", ":1: the seed must be a whole number"},
      {R"({"record": "yggrun play", "seed": 1.5})", ":1: the seed must be a whole number"},
      {R"({"record": "yggrun play", "screen": [1080, 1e300]})", ":1: the screen size must be whole numbers"},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"screen\", 2147483647, 2147483647]]}", ":2: the screen size must be"},
      {header + "\n{\"dt\": 1e300, \"in\": []}", ":2: dt must be"},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"down\", -1, 1e300, 5]]}", ":2: a pointer's position must be"},
      {header + "\n{\"dt\": 0.03, \"in\": [[\"down\", 4294967296, 1, 5]]}", ":2: the pointer must be"},
  };
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "yg_broken_record.jsonl";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(file) << c.text;
    PlayRecording recording;
    std::string error;
    EXPECT_FALSE(LoadRecording(file, recording, error));
    EXPECT_THAT(error, HasSubstr(c.error));
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace yg::terminal
