/*
 * Decides whether the recording of a daily run is accepted, and with which figures. VerifyRun
 * writes the recording into a temporary folder, checks its header against the day, the content
 * version and the seed, points it at this server's content and has it replayed, through
 * options.replay if that is set and through RunProgram otherwise. It then reads the replay's JSON,
 * whose keys are the ones ReplayLine writes, and compares it with the claim. The first check that
 * fails ends the work with its reason, so the costly replay comes after the header checks.
 */
#include "app/daily/run_verifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/daily_run.h"
#include "app/terminal/play_record.h"

extern char** environ;

namespace yg::daily {

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with it.
struct TempFolder {
  // mkdtemp creates the folder and fills in the X's in place. If it fails, path stays empty, which
  // is what VerifyRun tests for.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "yggrun-verify-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  fs::path path;
};

// Runs `program args...` with YGGRUN_DATA_DIR set to `data`; its standard output, or an error.
bool RunProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& data, double limit,
                std::string& out, std::string& error) {
  int pipeFds[2];
  // With O_CLOEXEC the program gets just the copy that dup2 makes as its standard output, and
  // programs started meanwhile by other threads do not hold the pipe open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    error = "cannot replay the run (no pipe)";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env;
  // An inherited setting is left out so that the one added below is the only one. The 16
  // characters include the equals sign, so a longer name such as YGGRUN_DATA_DIR_X is kept.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 16) != "YGGRUN_DATA_DIR=") env.emplace_back(*e);
  env.push_back("YGGRUN_DATA_DIR=" + data.string());
  // These hold bare pointers into name, copies and env, so those strings must be complete before
  // the pointers are taken and stay unchanged until the spawn.
  std::vector<char*> argv, envp;
  std::string name = program.string();
  argv.push_back(name.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, and takes the name as a path without searching
  // PATH.
  const int spawned = posix_spawn(&pid, name.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Only the program may hold the write end now; otherwise its exit would not show as the end of
  // the output.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    error = "cannot replay the run (the program did not start)";
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  char buffer[4096];
  bool cut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      cut = true;
      break;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    // Output beyond 1 MiB is read and dropped, which keeps the program from blocking on a full
    // pipe until the limit.
    if (out.size() < (1 << 20)) out.append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  if (cut) kill(pid, SIGKILL);
  int status = 0;
  // Needed after a kill as well, or the process would stay behind as a zombie.
  waitpid(pid, &status, 0);
  if (cut) {
    error = fmt::format("the replay took longer than {} s", limit);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the recording does not replay on this server's content";
    return false;
  }
  return true;
}

}  // namespace

std::string ReplayLine(const terminal::PlayRecording& recording, const terminal::ReplayResult& result) {
  const scenarios::RunSummary& s = result.summary;
  float seconds = 0;
  // The run's time is the sum of the recorded frame times, not the time the replay takes: 600
  // frames of 0.016 s give about 9.6 s, however fast they are played.
  for (const terminal::RecordedFrame& f : recording.frames) seconds += f.dt;
  return nlohmann::json{{"summary", result.summaryLine},
                        {"hash", fmt::format("{:016x}", result.hash)},
                        {"won", s.ended},
                        {"died", s.died},
                        {"layer", s.layer},
                        {"gold", s.gold},
                        {"kills", s.battles.enemiesKilled},
                        {"frames", s.frames},
                        {"seconds", seconds}}
      .dump();
}

Verdict VerifyRun(const std::string& recording, const Claim& claim, const std::string& today,
                  const VerifierOptions& options) {
  Verdict v;
  // Returns a copy of v as it stands; accepted is set only after the last check, so a refusal
  // carries false.
  auto refuse = [&v](std::string why) {
    v.reason = std::move(why);
    return v;
  };
  TempFolder temp;
  if (temp.path.empty()) return refuse("cannot replay the run (no temporary folder)");
  const fs::path file = temp.path / "run.jsonl";
  {
    std::ofstream out(file, std::ios::binary);
    out << recording;
    if (!out) return refuse("cannot replay the run (the recording could not be written down)");
  }
  terminal::PlayRecording read;
  std::string error;
  if (!terminal::LoadRecording(file, read, error)) {
    // The reason names the line, not this server's temporary file.
    const size_t at = error.find(file.string());
    if (at != std::string::npos) error.replace(at, file.string().size(), "the recording");
    return refuse("not a recording: " + error);
  }
  const terminal::RecordHeader& h = read.header;
  if (h.daily.empty()) return refuse("not a daily run (its header names no day)");
  if (h.daily != today) return refuse(fmt::format("a run of {}, not of today ({})", h.daily, today));
  if (h.contentVersion != options.contentVersion)
    return refuse(fmt::format("made on another content version ({}, this server plays {})", h.contentVersion.substr(0, 16),
                              options.contentVersion));
  // The seed is worked out from the server's own day and version, so the header's value has to
  // match it and is not used in its place.
  if (h.seed != DailySeed(today, options.contentVersion)) return refuse("its seed is not today's daily seed");
  if (h.autopilot) return refuse("played by the autopilot, not by a person");
  if (read.frames.empty()) return refuse("the recording holds no frames");

  // The replay plays this server's content, whatever folder the recording names.
  {
    // Only the first line, the header, is parsed and changed; the frames are copied byte for byte.
    // The whole file must be read before the output stream truncates it, and the closing brace
    // flushes the new text before the replay opens it.
    std::ifstream in(file, std::ios::binary);
    std::string header, rest;
    std::getline(in, header);
    rest.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    nlohmann::json j = nlohmann::json::parse(header);
    j["content"] = fs::absolute(options.content).string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << j.dump() << '\n' << rest;
  }
  std::string output;
  const bool replayed = options.replay ? options.replay(file, options.timeLimitSeconds, output, error)
                                       : RunProgram(options.program, {"replay", "--json", file.string()},
                                                    temp.path / "data", options.timeLimitSeconds, output, error);
  if (!replayed) return refuse(error);
  // With these arguments bad JSON gives a discarded value instead of an exception.
  nlohmann::json result = nlohmann::json::parse(output, nullptr, false);
  if (result.is_discarded() || !result.is_object()) return refuse("the replay gave no result");
  const bool won = result.value("won", false), died = result.value("died", false);
  if (!won && !died) return refuse(fmt::format("the run does not come to an end (it stops at layer {})", result.value("layer", 0)));
  if (!claim.any && (result.value("summary", "") != claim.summary || result.value("hash", "") != claim.hash))
    return refuse("the replay ends differently from what the submission claims");
  v.accepted = true;
  v.entry.day = today;
  v.entry.won = won;
  v.entry.layer = result.value("layer", 0);
  v.entry.seconds = result.value("seconds", 0.0);
  v.entry.gold = result.value("gold", 0);
  v.entry.kills = result.value("kills", 0);
  v.entry.runHash = result.value("hash", "");
  // A player's later daily run of the day, as its recording says, goes on the board as practice.
  v.entry.practice = h.attempt > 1;
  return v;
}

}  // namespace yg::daily
