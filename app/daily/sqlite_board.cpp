// The daily board in a SQLite file: WAL journal, one writer at a time (a busy writer is waited
// for), the schema versioned in user_version and brought up to date when the file is opened.

#include <sqlite3.h>

#include <mutex>

#include "app/daily/board_store.h"

namespace yg::daily {

// Declared outside the unnamed namespace because its definition needs external linkage;
// OpenBoardStore calls it for PostgreSQL addresses.
std::unique_ptr<BoardStore> OpenPostgresBoard(const std::string& url, std::string& error);

namespace {

// Raise this together with a new upgrade step in Open that sets user_version to the same number.
constexpr int kSqliteSchemaVersion = 2;

// Keeps the board over one connection, shared by the callers under mutex_. Open must succeed
// before any other method is used; OpenBoardStore sees to that. Methods report trouble as text,
// returned or put in error, and an empty text means success. Add needs a transaction because it
// reads before it writes, while the other methods get by with a single statement.
class SqliteBoard : public BoardStore {
 public:
  ~SqliteBoard() override {
    if (db_) sqlite3_close(db_);
  }

  std::string Open(const std::string& file) {
    // SQLite usually hands back a handle even when opening fails. Message reads the reason from
    // it, and the destructor still has to close it.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
      return "cannot open the board " + file + ": " + Message();
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy. It is
    // set first so that the statements below already wait.
    sqlite3_busy_timeout(db_, 5000);
    // In WAL mode, FULL syncs the log at each commit, so a stored entry survives a power loss at
    // the cost of slower writes.
    if (std::string e = Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"); !e.empty()) return e;
    // A new file reports 0 and goes through both steps below; a file at 1 takes only the second,
    // one at 2 neither, and one at 3 is refused.
    int version = 0;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      version = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (version > kSqliteSchemaVersion)
      return "the board " + file + " has schema version " + std::to_string(version) + ", newer than this build's " +
             std::to_string(kSqliteSchemaVersion);
    // The version number changes in the same transaction as the tables, so a step cut short leaves
    // the old number and is run again as a whole.
    if (version < 1) {
      // Version 1: the entries and the index a day's board is read by.
      if (std::string e = Exec(
              "BEGIN IMMEDIATE;"
              "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, day TEXT NOT NULL, name TEXT NOT NULL,"
              " player TEXT NOT NULL, won INTEGER NOT NULL, layer INTEGER NOT NULL, seconds REAL NOT NULL,"
              " gold INTEGER NOT NULL, kills INTEGER NOT NULL, run_hash TEXT NOT NULL, practice INTEGER NOT NULL,"
              " stored TEXT NOT NULL DEFAULT (datetime('now')));"
              "CREATE INDEX IF NOT EXISTS entries_by_rank ON entries (day, practice, won DESC, layer DESC, seconds);"
              "CREATE INDEX IF NOT EXISTS entries_by_player ON entries (day, player, practice);"
              "PRAGMA user_version = 1;"
              "COMMIT;");
          !e.empty()) {
        // Exec stops at the first statement that fails and does not reach COMMIT, which leaves the
        // transaction open.
        Exec("ROLLBACK;");
        return e;
      }
    }
    // ADD COLUMN, unlike the CREATE statements, fails if it is repeated, so this step depends on
    // the version test.
    if (version < 2) {
      // Version 2: each entry keeps its recording (for its replay), and the daily runs begun are
      // counted by player and day (the first is the counted one).
      if (std::string e = Exec(
              "BEGIN IMMEDIATE;"
              "ALTER TABLE entries ADD COLUMN recording TEXT NOT NULL DEFAULT '';"
              "CREATE TABLE IF NOT EXISTS attempts (day TEXT NOT NULL, player TEXT NOT NULL, begun INTEGER NOT NULL,"
              " PRIMARY KEY (day, player));"
              "PRAGMA user_version = 2;"
              "COMMIT;");
          !e.empty()) {
        Exec("ROLLBACK;");
        return e;
      }
    }
    return {};
  }

  std::string Add(BoardEntry& e) override {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock before the count is read. Otherwise two connections could
    // both count zero for one player and both store a counted entry.
    if (std::string error = Exec("BEGIN IMMEDIATE;"); !error.empty()) return error;
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM entries WHERE day = ?1 AND player = ?2 AND practice = 0", -1, &count,
                       nullptr);
    sqlite3_bind_text(count, 1, e.day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(count, 2, e.playerHash.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(count) == SQLITE_ROW;
    // A player's first counted entry of the day finds 0 and keeps its own mark; the next finds 1
    // and becomes practice. The caller sees the change, as e is a reference.
    e.practice = e.practice || (ok && sqlite3_column_int(count, 0) > 0);
    sqlite3_finalize(count);
    if (!ok) return Abort("cannot read the board");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db_,
                       "INSERT INTO entries (day, name, player, won, layer, seconds, gold, kills, run_hash, practice,"
                       " recording) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                       -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, e.day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, e.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, e.playerHash.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 4, e.won ? 1 : 0);
    sqlite3_bind_int(insert, 5, e.layer);
    sqlite3_bind_double(insert, 6, e.seconds);
    sqlite3_bind_int(insert, 7, e.gold);
    sqlite3_bind_int(insert, 8, e.kills);
    sqlite3_bind_text(insert, 9, e.runHash.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 10, e.practice ? 1 : 0);
    // Bound by its length, where the other texts are read up to their terminating zero.
    sqlite3_bind_text(insert, 11, e.recording.data(), static_cast<int>(e.recording.size()), SQLITE_TRANSIENT);
    const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
    // The row id is the id column itself. It has to be taken before another insert on this
    // connection, which mutex_ holds off; Rank uses it to settle ties.
    if (inserted) e.id = sqlite3_last_insert_rowid(db_);
    sqlite3_finalize(insert);
    if (!inserted) return Abort("cannot store the entry");
    if (std::string error = Exec("COMMIT;"); !error.empty()) return Abort(error);
    return {};
  }

  std::vector<BoardEntry> Day(const std::string& day, int limit, std::string& error) override {
    std::lock_guard lock(mutex_);
    std::vector<BoardEntry> out;
    sqlite3_stmt* s = nullptr;
    // Won runs come first, then the deeper layer, then the shorter time, then the earlier entry: a
    // won run at layer 5 stands above a lost one at layer 9. Rank must follow the same order. The
    // recordings are not fetched, so the entries come without them.
    if (sqlite3_prepare_v2(db_,
                           "SELECT name, player, won, layer, seconds, gold, kills, run_hash, id FROM entries"
                           " WHERE day = ?1 AND practice = 0 ORDER BY won DESC, layer DESC, seconds, id LIMIT ?2",
                           -1, &s, nullptr) != SQLITE_OK) {
      error = Message();
      return out;
    }
    sqlite3_bind_text(s, 1, day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, limit);
    int rc = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      BoardEntry e;
      e.day = day;
      e.name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      e.playerHash = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      e.won = sqlite3_column_int(s, 2) != 0;
      e.layer = sqlite3_column_int(s, 3);
      e.seconds = sqlite3_column_double(s, 4);
      e.gold = sqlite3_column_int(s, 5);
      e.kills = sqlite3_column_int(s, 6);
      e.runHash = reinterpret_cast<const char*>(sqlite3_column_text(s, 7));
      e.id = sqlite3_column_int64(s, 8);
      out.push_back(std::move(e));
    }
    // Rows read before a failure are still returned, so the caller has to look at error and not at
    // an empty list.
    if (rc != SQLITE_DONE) error = Message();
    sqlite3_finalize(s);
    return out;
  }

  // Adds up four groups that do not overlap. For a lost run with 2 won runs, 1 lost run on a
  // deeper layer, 3 faster on its layer and 1 earlier with the same time, the rank is 1 + 2 + 1 +
  // 3 + 1 = 8. A practice entry gets the place it would take among the counted ones.
  int Rank(const BoardEntry& e, std::string& error) override {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* s = nullptr;
    // The entries ranked before it, by the board's order: four ranges of the index it is read by.
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 + (SELECT count(*) FROM entries WHERE day = ?1 AND practice = 0 AND won > ?2)"
                           " + (SELECT count(*) FROM entries WHERE day = ?1 AND practice = 0 AND won = ?2 AND layer > ?3)"
                           " + (SELECT count(*) FROM entries WHERE day = ?1 AND practice = 0 AND won = ?2 AND layer = ?3"
                           " AND seconds < ?4)"
                           " + (SELECT count(*) FROM entries WHERE day = ?1 AND practice = 0 AND won = ?2 AND layer = ?3"
                           " AND seconds = ?4 AND id < ?5)",
                           -1, &s, nullptr) != SQLITE_OK) {
      error = Message();
      return 0;
    }
    sqlite3_bind_text(s, 1, e.day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, e.won ? 1 : 0);
    sqlite3_bind_int(s, 3, e.layer);
    sqlite3_bind_double(s, 4, e.seconds);
    sqlite3_bind_int64(s, 5, e.id);
    // Ranks start at 1, so 0 is left to mean failure.
    int rank = 0;
    if (sqlite3_step(s) == SQLITE_ROW) rank = sqlite3_column_int(s, 0);
    else error = Message();
    sqlite3_finalize(s);
    return rank;
  }

  std::string Recording(long long id, std::string& error) override {
    std::lock_guard lock(mutex_);
    std::string out;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT recording FROM entries WHERE id = ?1", -1, &s, nullptr) != SQLITE_OK) {
      error = Message();
      return out;
    }
    sqlite3_bind_int64(s, 1, id);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      // The bytes belong to the statement and must be copied before it is finalized.
      if (text) out.assign(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    }
    // Tells a run stored without a recording from an id that has no row, and both from a database
    // error.
    if (rc == SQLITE_ROW && out.empty()) error = "no recording is kept with that run";
    else if (rc == SQLITE_DONE) error = "no such run on the board";
    else if (rc != SQLITE_ROW) error = Message();
    sqlite3_finalize(s);
    return out;
  }

  int BeginAttempt(const std::string& day, const std::string& player, std::string& error) override {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* s = nullptr;
    // Inserting and counting up in one statement leaves no gap for another connection: a player's
    // first call of the day returns 1, the second 2. A result of 0 means failure.
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO attempts (day, player, begun) VALUES (?1, ?2, 1)"
                           " ON CONFLICT (day, player) DO UPDATE SET begun = begun + 1 RETURNING begun",
                           -1, &s, nullptr) != SQLITE_OK) {
      error = Message();
      return 0;
    }
    sqlite3_bind_text(s, 1, day.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, player.c_str(), -1, SQLITE_TRANSIENT);
    int begun = 0;
    if (sqlite3_step(s) == SQLITE_ROW) begun = sqlite3_column_int(s, 0);
    else error = Message();
    sqlite3_finalize(s);
    return begun;
  }

 private:
  std::string Message() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }
  std::string Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
    // SQLite allocates the message, so it is copied before sqlite3_free releases it.
    std::string text = message ? message : Message();
    sqlite3_free(message);
    return text;
  }
  std::string Abort(const std::string& why) {
    // Read before the rollback, which would overwrite the connection's last error.
    const std::string detail = Message();
    Exec("ROLLBACK;");
    return why + ": " + detail;
  }

  sqlite3* db_ = nullptr;
  // SQLite's own locking covers single calls. This one keeps together the calls that belong to
  // each other, such as a failed step and the message read after it.
  std::mutex mutex_;
};

}  // namespace

// Takes a PostgreSQL address or, for any other text, the path of a SQLite file, created if absent.
// For a SQLite file that cannot be opened or upgraded the result is null and error holds the
// reason.
std::unique_ptr<BoardStore> OpenBoardStore(const std::string& where, std::string& error) {
  if (where.starts_with("postgresql://") || where.starts_with("postgres://")) return OpenPostgresBoard(where, error);
  auto board = std::make_unique<SqliteBoard>();
  error = board->Open(where);
  if (!error.empty()) return nullptr;
  return board;
}

}  // namespace yg::daily
