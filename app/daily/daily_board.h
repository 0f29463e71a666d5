#pragma once
// DailyBoard: the daily run's board as the game server serves it. POST /daily/submit takes a
// finished daily run's recording with a player name, a per-browser secret and the result the
// game claims, replays it (RunVerifier) and stores the verified result; GET /daily shows a day's
// board, best first, as a page readable on a phone. Nothing of a refused submission is stored.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/daily/board_store.h"
#include "app/daily/run_verifier.h"
#include "app/scenarios/html_escape.h"

namespace yg::daily {

struct SubmitAnswer {
  int status = 200;    // 200 stored, 400/422 refused, 413 too large, 429 too many
  std::string json;    // {"ok": true, "rank": 1, "practice": false, ...} or {"ok": false, "reason": ...}
};

class DailyBoard {
 public:
  static constexpr size_t kMaxSubmissionBytes = 2 * 1024 * 1024;
  static constexpr int kSubmissionsPerMinute = 6;  // per address

  DailyBoard(std::unique_ptr<BoardStore> store, VerifierOptions verifier);

  // The UTC day now (tests set a clock of their own).
  std::function<std::time_t()> clock;

  // A submission's JSON body: {"name", "secret", "summary", "hash", "recording"} for a recording
  // made elsewhere (`yggrun play --daily --record`), or {"name", "secret", "slot"} for the daily
  // run the page of that slot finished on this server (recorded here).
  SubmitAnswer Submit(const std::string& body, const std::string& address);

  // The daily runs this server's pages play. Begins one for the page `slot` and the player whose
  // secret it is: counts it (the player's first of the day is counted, later ones practice) and
  // fills where it is recorded (under `runsFolder`); why not, or "".
  std::string BeginServerRun(const std::string& slot, const std::string& secret, int& seed, std::string& day,
                             std::filesystem::path& record);
  // The run of `slot` recorded in `record` came to its end: it may be submitted now.
  void FinishServerRun(const std::string& slot, const std::filesystem::path& record);
  // What the page of `slot` is to know of its daily run, as JSON: {"day", "practice", "finished"}
  // or {} when it has none waiting.
  std::string ServerRunState(const std::string& slot);
  // The recording kept with board entry `id`; why not, or "".
  std::string ReplayOf(long long id, std::string& recording);

  std::filesystem::path runsFolder;  // the server's daily runs' recordings, until submitted
  std::string contentVersion() const { return verifier_.contentVersion; }
  // The board of `day` ("" for today) as an HTML page.
  std::string Page(const std::string& day);
  std::string Today() const;

  // A player's name: 1 to 24 letters, digits, spaces, '-', '_' or '.'; why not, or "".
  static std::string CheckName(const std::string& name);

 private:
  std::unique_ptr<BoardStore> store_;
  VerifierOptions verifier_;
  std::mutex mutex_;
  std::map<std::string, std::vector<double>> recent_;  // submissions of the last minute by address
  struct ServerRun {
    std::string day;
    std::string playerHash;
    int attempt = 0;  // the player's how-manieth daily run of the day
    std::filesystem::path record;
    bool finished = false;
  };
  std::map<std::string, ServerRun> runs_;  // by slot: each page's last daily run
};

// Text made safe for HTML (names are shown on the board's page).
using scenarios::EscapeHtml;
// The day's board as lines for a terminal.
std::string FormatBoard(const std::string& day, const std::vector<BoardEntry>& entries);

}  // namespace yg::daily
