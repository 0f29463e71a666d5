// A run kept at a level's entry and taken up in a fresh process plays on as the run that was
// never stopped: the same lines from that entry on, the same summary and the same state hash.
// Each run below plays in a child process of its own (its own generators, records and data
// folder), as a player quitting and starting the game again would.

#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenarios/run_scenario.h"
#include "app/terminal/play_session.h"
#include "app/terminal/state_hash.h"
#include "persistence/run_file.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"

namespace yg::terminal {
namespace {

namespace fs = std::filesystem;

// Where a run stops being the reference: the entry of level `level` (its file copied as it is
// written), or `framesInto` frames past that entry, where the process quits (pause, then quit).
struct Cut {
  int level = 3;
  int framesInto = 0;
};

struct Played {
  std::string summary;
  std::string hash;
  int cutFrame = 0;                 // the frame of the level entry the kept file holds
  std::vector<std::string> lines;   // "frame|[time] text"
};

fs::path Scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("yg-resume-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  return dir;
}

// Plays seed `seed` with the autopilot in a child process on `dir`/data. With `resume`, takes
// up the run kept there; with `cut`, copies the kept file to `dir`/kept.sav at the cut and, for a
// cut inside a level, quits there. Writes what it saw to `dir`/played.txt.
void PlayInChild(int seed, const fs::path& dir, bool resume, const Cut* cut) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Application().persistentDataPath = dir / "data";
    Engine engine;
    // Each line is tagged with the frame that told it, once that frame is counted.
    std::vector<std::string> lines;
    std::vector<std::string> told;
    scenarios::RunScenario run(engine, ContentFolder(""), scenarios::RunOptions(seed),
                               [&](double time, std::string_view text) { told.push_back(scenarios::FormatRunLine(time, text)); });
    const auto tag = [&] {
      for (const std::string& line : told) lines.push_back(std::to_string(run.Summary().frames) + "|" + line);
      told.clear();
    };
    if (resume && !run.ContinueKeptRun().empty()) ::_exit(2);
    run.Start();
    int cutFrame = 0;
    bool quit = false;
    while (!run.Ended() && !run.Died() && run.Summary().frames < run.Options().maxFrames) {
      run.Step();
      tag();
      const int frame = run.Summary().frames;
      if (!cut || cutFrame) {
        if (cut && cut->framesInto > 0 && frame == cutFrame + cut->framesInto) {
          engine.SetApplicationPaused(true);
          engine.Quit();
          quit = true;
          break;
        }
        continue;
      }
      if (run.Summary().levels == cut->level) {
        cutFrame = frame;
        if (cut->framesInto == 0) fs::copy_file(dir / "data" / RunFile::kFileName, dir / "kept.sav");
      }
    }
    if (quit) {
      fs::copy_file(dir / "data" / RunFile::kFileName, dir / "kept.sav");
      ::_exit(0);
    }
    std::string summaryLine;
    run.Finish();
    tag();
    for (const std::string& line : lines)
      if (line.find("summary: ") != std::string::npos) summaryLine = line.substr(line.find('|') + 1);
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, StateHash(engine, run.Summary()));
    std::ofstream out(dir / "played.txt");
    out << summaryLine << "\n" << hash << "\n" << cutFrame << "\n";
    for (const std::string& line : lines) out << line << "\n";
    out.flush();
    ::_exit(out ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child run failed (status " << status << ")";
}

Played Read(const fs::path& dir) {
  Played p;
  std::ifstream in(dir / "played.txt");
  std::string cutFrame;
  std::getline(in, p.summary);
  std::getline(in, p.hash);
  std::getline(in, cutFrame);
  p.cutFrame = cutFrame.empty() ? 0 : std::stoi(cutFrame);
  for (std::string line; std::getline(in, line);) p.lines.push_back(line);
  return p;
}

int FrameOf(const std::string& line) { return std::stoi(line.substr(0, line.find('|'))); }

// The lines from frame `from` on.
std::string LinesFrom(const Played& p, int from) {
  std::string out;
  for (const std::string& line : p.lines)
    if (FrameOf(line) >= from) out += line + "\n";
  return out;
}

int KeptFrames(const fs::path& file) {
  const RunFile::ReadResult read = RunFile::Read(file);
  return read.status == RunFile::Status::Ok ? read.run["extra"].value("frames", -1) : -1;
}

TEST(RunResumeTest, ARunTakenUpAtALevelsEntryEndsAsTheRunNeverStopped) {
  struct Case {
    int seed;
    Cut cut;
  };
  const Case cases[] = {
      {1, {3, 0}},
      {4, {3, 0}},
      {5, {4, 0}},
      {7, {5, 0}},
      // The entry of a merchant's level, whose stock is drawn as the level is built.
      {8, {6, 0}},
      // Quit in the middle of the second level's battle: the kept run is that level's entry.
      {2, {2, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", level " + std::to_string(c.cut.level) + ", " +
                 std::to_string(c.cut.framesInto) + " frames in");
    const fs::path whole = Scratch("whole");
    PlayInChild(c.seed, whole, false, nullptr);
    const Played reference = Read(whole);
    ASSERT_FALSE(reference.summary.empty());

    const fs::path cut = Scratch("cut");
    PlayInChild(c.seed, cut, false, &c.cut);
    ASSERT_TRUE(fs::exists(cut / "kept.sav")) << "no run was kept";
    const int entryFrame = KeptFrames(cut / "kept.sav") + 1;
    ASSERT_GT(entryFrame, 1);

    const fs::path resumed = Scratch("resumed");
    fs::copy_file(cut / "kept.sav", resumed / "data" / RunFile::kFileName);
    PlayInChild(c.seed, resumed, true, nullptr);
    const Played again = Read(resumed);
    EXPECT_EQ(again.summary, reference.summary);
    EXPECT_EQ(again.hash, reference.hash);
    EXPECT_EQ(LinesFrom(again, entryFrame), LinesFrom(reference, entryFrame));
    // The run ended, so nothing is kept any more.
    EXPECT_FALSE(fs::exists(resumed / "data" / RunFile::kFileName));
    for (const fs::path& dir : {whole, cut, resumed}) fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace yg::terminal
