#pragma once
// DailyBoard: the daily run's board as the game server serves it. POST /daily/submit takes a
// finished daily run's recording with a player name, a per-browser secret and the result the
// game claims, replays it (RunVerifier) and stores the verified result; GET /daily shows a day's
// board, best first, as a page readable on a phone. Nothing of a refused submission is stored.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/daily/board_store.h"
#include "app/daily/run_verifier.h"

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

  // A submission's JSON body: {"name", "secret", "summary", "hash", "recording"}.
  SubmitAnswer Submit(const std::string& body, const std::string& address);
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
};

// Text made safe for HTML.
std::string EscapeHtml(const std::string& text);
// The day's board as lines for a terminal.
std::string FormatBoard(const std::string& day, const std::vector<BoardEntry>& entries);

}  // namespace yg::daily
