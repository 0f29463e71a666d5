/*
 * Plays a recording back without a terminal and prints its outcome with a state hash. The file is
 * loaded into a recording, which the replay turns into a result; either step failing puts its
 * reason on standard error and ends with status 1.
 */
#include "app/replay_command.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/run_verifier.h"
#include "app/terminal/play_session.h"

namespace yg {

namespace {
int RunReplay(const std::string& file, bool json) {
  terminal::PlayRecording recording;
  std::string error;
  if (!terminal::LoadRecording(file, recording, error)) {
    std::fprintf(stderr, "yggrun replay: %s\n", error.c_str());
    return 1;
  }
  terminal::ReplayResult result;
  if (!terminal::Replay(recording, result, error)) {
    std::fprintf(stderr, "yggrun replay: %s\n", error.c_str());
    return 1;
  }
  if (json) {
    // For tools that verify a run (the daily board): the summary's figures and the hash.
    std::printf("%s\n", daily::ReplayLine(recording, result).c_str());
    // Output is buffered, so a failed write, such as to a full disk, may only show at the flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // The hash is zero-padded to 16 hex digits: 0xab prints as 00000000000000ab.
  std::printf("%s\nstate hash: %016" PRIx64 "\n", result.summaryLine.c_str(), result.hash);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
}  // namespace

void AddReplayCommand(CLI::App& app, int& status) {
  CLI::App* replay = app.add_subcommand("replay", "Replay a recording of `yggrun play --record` headless");
  auto file = std::make_shared<std::string>();
  // A missing path or a folder is refused while parsing, before the callback runs.
  replay->add_option("file", *file, "The recording (JSON lines)")->required()->check(CLI::ExistingFile);
  auto json = std::make_shared<bool>(false);
  replay->add_flag("--json", *json, "Print the summary's figures and the state hash as one JSON object");
  replay->callback([file, json, &status] { status = RunReplay(*file, *json); });
}

}  // namespace yg
