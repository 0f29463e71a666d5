#pragma once
// Where the daily board's verified results are kept: SQLite (a file, the default) or
// PostgreSQL (`postgresql://...`, several servers sharing one board). One result a row; a
// day's board is read best first: won before fallen, then the layer reached, then the time.

#include <memory>
#include <string>
#include <vector>

namespace yg::daily {

struct BoardEntry {
  std::string day;         // "2027-01-03"
  std::string name;        // checked before it is stored
  std::string playerHash;  // SHA-256 of the player's secret; the secret itself is never kept
  bool won = false;
  int layer = 0;
  double seconds = 0;      // game time the run took
  int gold = 0;
  int kills = 0;
  std::string runHash;     // the replay's state hash (hex)
  bool practice = false;   // a later run of a player who had one counted that day
  long long id = 0;        // the board's number for it, once stored
  std::string recording;   // the run's recording (JSON lines), kept with it for its replay
};

class BoardStore {
 public:
  virtual ~BoardStore() = default;
  // Stores one entry in one transaction, counted (practice = false) only when the player has
  // none counted that day; returns an empty string or what went wrong (nothing stored then).
  virtual std::string Add(BoardEntry& entry) = 0;
  // The day's counted entries, best first (at most `limit`), without their recordings.
  virtual std::vector<BoardEntry> Day(const std::string& day, int limit, std::string& error) = 0;
  // The place of stored, counted entry `e` on its day's board (1: the best), or 0 with `error`.
  virtual int Rank(const BoardEntry& e, std::string& error) = 0;
  // The recording kept with entry `id` ("" with `error` set when there is none).
  virtual std::string Recording(long long id, std::string& error) = 0;
  // Counts a daily run begun by `player` on `day` and returns its number that day (1: the
  // counted one; later ones are practice), or 0 with `error` set.
  virtual int BeginAttempt(const std::string& day, const std::string& player, std::string& error) = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL, anything else a SQLite file (made,
// with its schema, when missing). Null with `error` set when it cannot be opened.
std::unique_ptr<BoardStore> OpenBoardStore(const std::string& where, std::string& error);

}  // namespace yg::daily
