// The daily board in PostgreSQL (libpq), so that several servers share one board: the schema
// versioned in a table of its own and brought up to date under an advisory lock, each entry
// stored in one transaction that takes a lock on its player's day first (two servers cannot
// both count a player's first run).

#include <libpq-fe.h>

#include <cstdlib>

#include <fmt/format.h>
#include <mutex>

#include "app/daily/board_store.h"

namespace yg::daily {

namespace {

// Must equal the version the last step in Open writes; a database above it is refused.
constexpr int kPostgresSchemaVersion = 2;

// Owns one libpq result and clears it on scope exit, also on early returns. Copying is deleted
// because two owners would clear the same result twice.
class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  PGresult* get() const { return r_; }
  bool Ok() const {
    const ExecStatusType s = PQresultStatus(r_);
    // Commands without rows and queries with rows report success differently, so both count. A
    // null result reads as a fatal error in libpq and is therefore not Ok.
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }

 private:
  PGresult* r_;
};

// One connection shared by all callers. Open has to succeed before any other method is used; after
// that each public operation takes the mutex for its whole length.
class PostgresBoard : public BoardStore {
 public:
  ~PostgresBoard() override {
    if (conn_) PQfinish(conn_);
  }

  std::string Open(const std::string& url) {
    // libpq hands back a connection object even when connecting fails; the destructor releases it,
    // so returning early here leaks nothing.
    conn_ = PQconnectdb(url.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) return "cannot connect to the board's database: " + Message();
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);  // "already exists, skipping"
    // The steps run in order at each start, inside one transaction. The advisory lock makes
    // servers starting together take turns and ends with the transaction. Each later step does
    // nothing if its work is already done, so a new, a version 1 and a current database all end up
    // the same. A further version needs its steps added here and kPostgresSchemaVersion raised
    // with them.
    const char* steps[] = {
        "BEGIN",
        "SELECT pg_advisory_xact_lock(7446001)",
        "CREATE TABLE IF NOT EXISTS yggrun_board_schema (version integer NOT NULL)",
        "CREATE TABLE IF NOT EXISTS yggrun_board_entries (id bigserial PRIMARY KEY, day text NOT NULL,"
        " name text NOT NULL, player text NOT NULL, won boolean NOT NULL, layer integer NOT NULL,"
        " seconds double precision NOT NULL, gold integer NOT NULL, kills integer NOT NULL, run_hash text NOT NULL,"
        " practice boolean NOT NULL, stored timestamptz NOT NULL DEFAULT now())",
        "CREATE INDEX IF NOT EXISTS yggrun_board_by_rank ON yggrun_board_entries"
        " (day, practice, won DESC, layer DESC, seconds)",
        "CREATE INDEX IF NOT EXISTS yggrun_board_by_player ON yggrun_board_entries (day, player, practice)",
        "INSERT INTO yggrun_board_schema (version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM yggrun_board_schema)",
        // Version 2: each entry keeps its recording (for its replay), and the daily runs begun are
        // counted by player and day.
        "ALTER TABLE yggrun_board_entries ADD COLUMN IF NOT EXISTS recording text NOT NULL DEFAULT ''",
        "CREATE TABLE IF NOT EXISTS yggrun_board_attempts (day text NOT NULL, player text NOT NULL,"
        " begun integer NOT NULL, PRIMARY KEY (day, player))",
        "UPDATE yggrun_board_schema SET version = 2 WHERE version < 2",
    };
    for (const char* sql : steps) {
      Result r(PQexec(conn_, sql));
      // PostgreSQL rolls back table changes too, so a failed step leaves the database as it was.
      if (!r.Ok()) return Abort("cannot prepare the board's tables");
    }
    Result v(PQexec(conn_, "SELECT max(version) FROM yggrun_board_schema"));
    if (!v.Ok()) return Abort("cannot read the board's schema version");
    const int version = std::atoi(PQgetvalue(v.get(), 0, 0));
    // Read before COMMIT, so a database made by a newer build, say version 3 against 2 here, is
    // rolled back untouched. Abort is called only for its rollback, and its text is dropped.
    if (version > kPostgresSchemaVersion) {
      Abort("");
      return "the board's database has schema version " + std::to_string(version) + ", newer than this build's " +
             std::to_string(kPostgresSchemaVersion);
    }
    Result commit(PQexec(conn_, "COMMIT"));
    if (!commit.Ok()) return Abort("cannot prepare the board's tables");
    return {};
  }

  // Runs as BEGIN, player lock, count, insert, COMMIT. Each failure after BEGIN goes through
  // Abort, so the connection is not left inside a broken transaction.
  std::string Add(BoardEntry& e) override {
    std::lock_guard lock(mutex_);
    // Reconnects with the original parameters if libpq already knows the connection is lost.
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    // No transaction was opened if this fails, so there is nothing to roll back.
    if (!Result(PQexec(conn_, "BEGIN")).Ok()) return "cannot store the entry: " + Message();
    // The lock is per player and day. hashtext reduces the key to an integer, so two keys may
    // share a lock; their entries then merely wait for each other.
    const std::string key = e.day + " " + e.playerHash;
    const char* lockParams[] = {key.c_str()};
    if (!Result(PQexecParams(conn_, "SELECT pg_advisory_xact_lock(hashtext($1))", 1, nullptr, lockParams, nullptr, nullptr, 0))
             .Ok())
      return Abort("cannot store the entry");
    const char* countParams[] = {e.day.c_str(), e.playerHash.c_str()};
    // A separate statement after the lock: under PostgreSQL's default isolation it sees what the
    // previous holder of the lock committed.
    Result count(PQexecParams(conn_,
                              "SELECT count(*) FROM yggrun_board_entries WHERE day = $1 AND player = $2 AND NOT practice",
                              2, nullptr, countParams, nullptr, nullptr, 0));
    if (!count.Ok()) return Abort("cannot read the board");
    // Practice is only ever switched on here. With no counted entry the caller's choice stands;
    // with one, the new entry becomes practice.
    e.practice = e.practice || std::atoi(PQgetvalue(count.get(), 0, 0)) > 0;
    // The named strings must live until the insert has run, since params holds only their
    // pointers. fmt writes a double in the shortest form that reads back exactly, where
    // std::to_string would cut it to six decimals and upset the equality test in Rank.
    const std::string won = e.won ? "true" : "false", layer = std::to_string(e.layer),
                      seconds = fmt::format("{}", e.seconds), gold = std::to_string(e.gold),
                      kills = std::to_string(e.kills), practice = e.practice ? "true" : "false";
    const char* params[] = {e.day.c_str(),  e.name.c_str(),  e.playerHash.c_str(), won.c_str(),
                            layer.c_str(),  seconds.c_str(), gold.c_str(),         kills.c_str(),
                            e.runHash.c_str(), practice.c_str(), e.recording.c_str()};
    Result inserted(PQexecParams(conn_,
                                 "INSERT INTO yggrun_board_entries (day, name, player, won, layer, seconds, gold, kills,"
                                 " run_hash, practice, recording) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"
                                 " RETURNING id",
                                 11, nullptr, params, nullptr, nullptr, 0));
    if (!inserted.Ok()) return Abort("cannot store the entry");
    e.id = std::atoll(PQgetvalue(inserted.get(), 0, 0));
    if (!Result(PQexec(conn_, "COMMIT")).Ok()) return Abort("cannot store the entry");
    return {};
  }

  std::vector<BoardEntry> Day(const std::string& day, int limit, std::string& error) override {
    std::lock_guard lock(mutex_);
    std::vector<BoardEntry> out;
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    const std::string limitText = std::to_string(limit);
    const char* params[] = {day.c_str(), limitText.c_str()};
    // True sorts above false, so won DESC puts won runs first. The id settles full ties in favour
    // of the run stored earlier. Rank repeats this order in its condition, so the two must change
    // together.
    Result r(PQexecParams(conn_,
                          "SELECT name, player, won, layer, seconds, gold, kills, run_hash, id FROM yggrun_board_entries"
                          " WHERE day = $1 AND NOT practice ORDER BY won DESC, layer DESC, seconds, id LIMIT $2",
                          2, nullptr, params, nullptr, nullptr, 0));
    if (!r.Ok()) {
      error = Message();
      return out;
    }
    for (int i = 0; i < PQntuples(r.get()); ++i) {
      BoardEntry e;
      e.day = day;
      e.name = PQgetvalue(r.get(), i, 0);
      e.playerHash = PQgetvalue(r.get(), i, 1);
      // Results arrive in text format, where a boolean is "t" or "f".
      e.won = PQgetvalue(r.get(), i, 2)[0] == 't';
      e.layer = std::atoi(PQgetvalue(r.get(), i, 3));
      e.seconds = std::atof(PQgetvalue(r.get(), i, 4));
      e.gold = std::atoi(PQgetvalue(r.get(), i, 5));
      e.kills = std::atoi(PQgetvalue(r.get(), i, 6));
      e.runHash = PQgetvalue(r.get(), i, 7);
      e.id = std::atoll(PQgetvalue(r.get(), i, 8));
      out.push_back(std::move(e));
    }
    return out;
  }

  int Rank(const BoardEntry& e, std::string& error) override {
    std::lock_guard lock(mutex_);
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    const std::string won = e.won ? "true" : "false", layer = std::to_string(e.layer), id = std::to_string(e.id);
    const std::string seconds = fmt::format("{}", e.seconds);
    const char* params[] = {e.day.c_str(), won.c_str(), layer.c_str(), seconds.c_str(), id.c_str()};
    // Counts the entries strictly ahead and adds one. For a won run at layer 10 in 300 seconds
    // with id 7, an equal run with id 5 is ahead and one with id 9 is not; if that is the only one
    // ahead, the rank is 2.
    Result r(PQexecParams(conn_,
                          "SELECT count(*) + 1 FROM yggrun_board_entries WHERE day = $1 AND NOT practice AND"
                          " (won > $2::boolean OR (won = $2::boolean AND (layer > $3::integer OR (layer = $3::integer AND"
                          " (seconds < $4::double precision OR (seconds = $4::double precision AND id < $5::bigint))))))",
                          5, nullptr, params, nullptr, nullptr, 0));
    if (!r.Ok()) {
      error = Message();
      return 0;
    }
    return std::atoi(PQgetvalue(r.get(), 0, 0));
  }

  std::string Recording(long long id, std::string& error) override {
    std::lock_guard lock(mutex_);
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    const std::string idText = std::to_string(id);
    const char* params[] = {idText.c_str()};
    Result r(PQexecParams(conn_, "SELECT recording FROM yggrun_board_entries WHERE id = $1", 1, nullptr, params, nullptr,
                          nullptr, 0));
    if (!r.Ok()) {
      error = Message();
      return {};
    }
    // An unknown id gives no row, whereas an entry stored before version 2 has a row with an empty
    // recording. The two get different messages.
    if (PQntuples(r.get()) == 0) {
      error = "no such run on the board";
      return {};
    }
    std::string out = PQgetvalue(r.get(), 0, 0);
    if (out.empty()) error = "no recording is kept with that run";
    return out;
  }

  int BeginAttempt(const std::string& day, const std::string& player, std::string& error) override {
    std::lock_guard lock(mutex_);
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    const char* params[] = {day.c_str(), player.c_str()};
    // A single statement inserts or increments, so simultaneous starts on several servers get
    // different numbers without an explicit transaction: the first returns 1, the next 2. Runs
    // that are begun but never submitted count as well.
    Result r(PQexecParams(conn_,
                          "INSERT INTO yggrun_board_attempts (day, player, begun) VALUES ($1, $2, 1)"
                          " ON CONFLICT (day, player) DO UPDATE SET begun = yggrun_board_attempts.begun + 1"
                          " RETURNING begun",
                          2, nullptr, params, nullptr, nullptr, 0));
    if (!r.Ok() || PQntuples(r.get()) != 1) {
      error = Message();
      return 0;
    }
    return std::atoi(PQgetvalue(r.get(), 0, 0));
  }

 private:
  std::string Message() const {
    // libpq ends its messages with a newline, which is trimmed so that they fit inside a longer
    // sentence.
    std::string m = conn_ ? PQerrorMessage(conn_) : "out of memory";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
  }
  // Ends the open transaction and returns the reason with the database's message.
  std::string Abort(const std::string& why) {
    // Taken before the ROLLBACK, because the next command replaces the connection's error text.
    const std::string detail = Message();
    PQclear(PQexec(conn_, "ROLLBACK"));
    return why.empty() ? detail : why + ": " + detail;
  }

  PGconn* conn_ = nullptr;
  // A libpq connection must not be used by two threads at once, and another thread's query must
  // not slip into the transaction in Add.
  std::mutex mutex_;
};

}  // namespace

std::unique_ptr<BoardStore> OpenPostgresBoard(const std::string& url, std::string& error) {
  auto board = std::make_unique<PostgresBoard>();
  // No lock is needed yet, as nobody else has the board. On failure the unique_ptr destroys it,
  // which also closes the connection.
  error = board->Open(url);
  if (!error.empty()) return nullptr;
  return board;
}

}  // namespace yg::daily
