// The daily board's costs. Verifying a submission (its replay) in CPU milliseconds per minute of
// play: by the board's replay worker (the content loaded once, a process forked from it a
// replay; this process's CPU and the worker's and its replays' counted) against running
// `yggrun replay` for each (which loads the content each time). And the board page of a day with
// 100,000 entries in SQLite, with the rank a new entry is told (indexed queries).

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/board_store.h"
#include "app/daily/daily_board.h"
#include "app/daily/daily_run.h"
#include "app/daily/replay_worker.h"
#include "app/daily/run_verifier.h"
#include "app/scenarios/game_content.h"

namespace yg::daily {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBenchDay = "2027-01-03";

double SelfAndChildrenCpu() {
  double total = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage r{};
    getrusage(who, &r);
    total += static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
             static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
  }
  return total;
}

// A process's CPU with that of the children it waited for (/proc/<pid>/stat), in seconds.
double ProcessCpu(pid_t pid) {
  std::ifstream in(fmt::format("/proc/{}/stat", pid));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string f;
  double ticks = 0;
  for (int i = 3; fields >> f && i <= 17; ++i)
    if (i >= 14) ticks += std::stod(f);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Today's daily run with no input: the hero stands and falls in the first battle.
std::string StandingRun(const std::string& version, double& minutes) {
  nlohmann::json header = {{"record", "yggrun play"}, {"version", 1}, {"seed", DailySeed(kBenchDay, version)},
                           {"content", ""},            {"autopilot", false}, {"screen", {1080, 1920}},
                           {"daily", kBenchDay},       {"contentVersion", version}};
  std::string text = header.dump() + "\n";
  const int frames = 30 * 150;
  for (int i = 0; i < frames; ++i) text += "{\"dt\": 0.0333333, \"in\": []}\n";
  minutes = frames * 0.0333333 / 60;
  return text;
}

void Verify(benchmark::State& state, bool withWorker) {
  VerifierOptions options;
  options.content = DefaultContentFolder();
  options.contentVersion = ContentVersion(options.content);
  options.program = fs::read_symlink("/proc/self/exe").parent_path() / "yggrun";
  ReplayWorker worker;
  if (withWorker) {
    if (const std::string problem = worker.Start(options.content); !problem.empty()) state.SkipWithError(problem.c_str());
    options.replay = [&worker](const fs::path& file, double limit, std::string& out, std::string& error) {
      return worker.Replay(file, limit, out, error);
    };
  } else if (!fs::exists(options.program)) {
    state.SkipWithError("no yggrun beside the benchmark");
  }
  double minutes = 0;
  const std::string recording = StandingRun(options.contentVersion, minutes);
  const Claim claim{"", "", true};
  // The first replay brings the program and the content into the page cache: not measured.
  if (!VerifyRun(recording, claim, kBenchDay, options).accepted) state.SkipWithError("the run was not accepted");
  double cpu = 0;
  for (auto _ : state) {
    const double before = SelfAndChildrenCpu() + (withWorker ? ProcessCpu(worker.Pid()) : 0);
    const Verdict v = VerifyRun(recording, claim, kBenchDay, options);
    cpu += SelfAndChildrenCpu() + (withWorker ? ProcessCpu(worker.Pid()) : 0) - before;
    if (!v.accepted) state.SkipWithError(v.reason.c_str());
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_play_minute"] = cpu * 1000 / runs / minutes;
  state.counters["play_minutes"] = minutes;
}

void BM_VerifyByReplayWorker(benchmark::State& state) { Verify(state, true); }
BENCHMARK(BM_VerifyByReplayWorker)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_VerifyBySpawningReplay(benchmark::State& state) { Verify(state, false); }
BENCHMARK(BM_VerifyBySpawningReplay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A SQLite board holding `count` counted entries of the day (and as many of the day before).
struct FilledBoard {
  explicit FilledBoard(int count) {
    file = fs::temp_directory_path() / fmt::format("yggrun-board-bench-{}.sqlite", ::getpid());
    fs::remove(file);
    std::string error;
    store = OpenBoardStore(file.string(), error);
    if (!store) return;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO entries (day, name, player, won, layer, seconds, gold, kills, run_hash, practice,"
                       " recording) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'ab', 0, '')",
                       -1, &insert, nullptr);
    std::mt19937 random(7);
    for (const char* day : {kBenchDay, "2027-01-02"})
      for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("Player {}", i), player = fmt::format("p{:08d}", i);
        sqlite3_bind_text(insert, 1, day, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, player.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, random() % 10 == 0);
        sqlite3_bind_int(insert, 5, 1 + static_cast<int>(random() % 15));
        sqlite3_bind_double(insert, 6, 60 + static_cast<double>(random() % 100000) / 100);
        sqlite3_bind_int(insert, 7, static_cast<int>(random() % 500));
        sqlite3_bind_int(insert, 8, static_cast<int>(random() % 80));
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~FilledBoard() {
    store.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ignored);
  }
  fs::path file;
  std::unique_ptr<BoardStore> store;
};

void BM_BoardPageOf100000Entries(benchmark::State& state) {
  FilledBoard filled(100000);
  if (!filled.store) return state.SkipWithError("no board");
  DailyBoard board(std::move(filled.store), VerifierOptions{});
  board.clock = [] { return std::time_t{1798977600}; };  // 2027-01-03, noon
  size_t bytes = 0;
  for (auto _ : state) bytes += board.Page(kBenchDay).size();
  state.counters["page_bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoardPageOf100000Entries)->Unit(benchmark::kMillisecond);

void BM_BoardRankAmong100000Entries(benchmark::State& state) {
  FilledBoard filled(100000);
  if (!filled.store) return state.SkipWithError("no board");
  BoardEntry e{kBenchDay, "New", "p-new", false, 8, 300, 0, 0, "ab", false, 150000, ""};
  std::string error;
  int rank = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rank = filled.store->Rank(e, error));
  state.counters["rank"] = rank;
}
BENCHMARK(BM_BoardRankAmong100000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yg::daily
