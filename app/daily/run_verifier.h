#pragma once
// RunVerifier: a daily run's recording checked by playing it again, never by trusting what it
// says. The recording must be of the given day's daily run (its day, its content version, its
// seed), played by a person (no autopilot), and its replay on this server's content must come to
// an end (won or fallen) with the summary and state hash the submission claims. The replay runs
// in a process of its own (`yggrun replay --json`), with a fresh data folder, so that nothing of
// it touches the server's games.

#include <filesystem>
#include <functional>
#include <string>

#include "app/daily/board_store.h"
#include "app/terminal/play_session.h"

namespace yg::daily {

struct Claim {
  std::string summary;  // the run's summary line, as `yggrun replay` prints it
  std::string hash;     // its state hash, 16 hex digits
  bool any = false;     // a recording this server made itself: whatever its replay comes to
};

struct VerifierOptions {
  std::filesystem::path program;  // the yggrun to replay with (normally this process's own)
  std::filesystem::path content;  // the content folder the server plays
  std::string contentVersion;     // ContentVersion(content)
  double timeLimitSeconds = 60;   // a replay that takes longer is cut and refused
  // Replays the recording in `file` within `limit` seconds, writing `yggrun replay --json`'s
  // line to `out`; false with `error` set when it could not. Unset: `program` is run.
  std::function<bool(const std::filesystem::path& file, double limit, std::string& out, std::string& error)> replay;
};

struct Verdict {
  bool accepted = false;
  std::string reason;  // why it was refused
  BoardEntry entry;    // the verified figures (day, won, layer, seconds, gold, kills, runHash)
};

// What `yggrun replay --json` prints of a replayed recording: the summary's figures and the hash.
std::string ReplayLine(const terminal::PlayRecording& recording, const terminal::ReplayResult& result);

Verdict VerifyRun(const std::string& recording, const Claim& claim, const std::string& today,
                  const VerifierOptions& options);

}  // namespace yg::daily
