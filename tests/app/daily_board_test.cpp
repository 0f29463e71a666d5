// The daily board on real databases: honest daily runs are replayed, accepted and ranked; a
// table of forgeries is refused with its reason and leaves the board as it was; a player's later
// runs of a day are practice; names are checked and escaped; two servers on one PostgreSQL see
// each other's entries (a server the test starts itself, or skipped saying why).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/board_store.h"
#include "app/daily/daily_board.h"
#include "app/daily/daily_run.h"
#include "app/daily/replay_worker.h"
#include "app/daily/sha256.h"
#include "app/terminal/play_session.h"
#include "tests/app/terminal_test_kit.h"

namespace yg::daily {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kDay = "2027-01-03";

std::time_t Noon(const char* day) {
  std::tm t{};
  strptime(day, "%Y-%m-%d", &t);
  return timegm(&t) + 12 * 3600;
}

// A daily run of `day` with no input: the hero stands still and falls in the first battle.
std::string Recording(const std::string& day, const std::string& version, int frames, int seedShift = 0) {
  nlohmann::json header = {{"record", "yggrun play"},       {"version", 1},
                           {"seed", DailySeed(day, version) + seedShift},
                           {"content", ""},                  {"character", ""},
                           {"autopilot", false},             {"screen", {1080, 1920}},
                           {"daily", day},                   {"contentVersion", version}};
  std::string text = header.dump() + "\n";
  for (int i = 0; i < frames; ++i) text += "{\"dt\": 0.0333333, \"in\": []}\n";
  return text;
}

// What the game claims at the end of a recording: its replay here.
Claim ClaimOf(const std::string& recording) {
  const fs::path file = fs::temp_directory_path() / fmt::format("yggrun-claim-{}.jsonl", ::getpid());
  std::ofstream(file, std::ios::binary) << recording;
  terminal::PlayRecording read;
  std::string error;
  EXPECT_TRUE(terminal::LoadRecording(file, read, error)) << error;
  fs::remove(file);
  terminal::ReplayResult result;
  EXPECT_TRUE(terminal::Replay(read, result, error)) << error;
  return {result.summaryLine, fmt::format("{:016x}", result.hash)};
}

std::string Body(const std::string& name, const std::string& secret, const Claim& claim, const std::string& recording) {
  return nlohmann::json{{"name", name}, {"secret", secret}, {"summary", claim.summary}, {"hash", claim.hash},
                        {"recording", recording}}
      .dump();
}

// A board on `db`; with `worker`, its replays come from a replay worker (as `yggrun serve` has
// them), else from `yggrun replay` run for each.
struct Board {
  explicit Board(const std::string& db, bool withWorker = false) {
    std::string error;
    auto store = OpenBoardStore(db, error);
    EXPECT_NE(store, nullptr) << error;
    VerifierOptions v;
    v.program = YGGRUN_PROGRAM;
    v.content = YG_CONTENT_DIR;
    v.contentVersion = ContentVersion(v.content);
    if (withWorker) {
      EXPECT_EQ(worker.Start(v.content), "");
      v.replay = [this](const fs::path& file, double limit, std::string& out, std::string& why) {
        return worker.Replay(file, limit, out, why);
      };
    }
    board = std::make_unique<DailyBoard>(std::move(store), v);
    board->clock = [] { return Noon(kDay); };
  }
  ReplayWorker worker;
  std::unique_ptr<DailyBoard> board;
};

struct DailyBoardTest : ::testing::Test {
  static void SetUpTestSuite() {
    version = new std::string(ContentVersion(YG_CONTENT_DIR));
    honest = new std::string(Recording(kDay, *version, 30 * 150));
    claim = new Claim(ClaimOf(*honest));
  }
  static void TearDownTestSuite() {
    delete version;
    delete honest;
    delete claim;
  }
  void SetUp() override {
    dir = fs::temp_directory_path() / fmt::format("yggrun-board-{}", ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string* version;
  static std::string* honest;
  static Claim* claim;
  fs::path dir;
};
std::string* DailyBoardTest::version = nullptr;
std::string* DailyBoardTest::honest = nullptr;
Claim* DailyBoardTest::claim = nullptr;

TEST_F(DailyBoardTest, HonestRunsAreVerifiedRankedAndALaterRunOfThePlayerIsPractice) {
  ASSERT_THAT(claim->summary, HasSubstr("died")) << "the standing hero should fall";
  Board b((dir / "daily.sqlite").string(), /*withWorker=*/true);
  const SubmitAnswer first = b.board->Submit(Body("Sigrid", "secret-of-sigrid-0001", *claim, *honest), "10.0.0.1");
  ASSERT_EQ(first.status, 200) << first.json;
  EXPECT_THAT(first.json, HasSubstr("\"rank\":1"));
  // A longer recording of the same fall ranks after it; the first player's second run is practice.
  const std::string longer = Recording(kDay, *version, 30 * 160);
  const SubmitAnswer second = b.board->Submit(Body("Bjorn", "secret-of-bjorn-00002", ClaimOf(longer), longer), "10.0.0.2");
  ASSERT_EQ(second.status, 200) << second.json;
  EXPECT_THAT(second.json, HasSubstr("\"rank\":2"));
  const SubmitAnswer again = b.board->Submit(Body("Sigrid", "secret-of-sigrid-0001", *claim, *honest), "10.0.0.1");
  EXPECT_THAT(again.json, HasSubstr("\"practice\":true"));

  std::string error;
  auto store = OpenBoardStore((dir / "daily.sqlite").string(), error);
  const std::vector<BoardEntry> day = store->Day(kDay, 10, error);
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].name, "Sigrid");
  EXPECT_EQ(day[1].name, "Bjorn");
  EXPECT_FALSE(day[0].won);
  EXPECT_EQ(day[0].runHash, claim->hash);
  // The secret is kept only as a hash.
  EXPECT_EQ(day[0].playerHash, Sha256Hex("yggrun player secret-of-sigrid-0001"));
  std::ifstream file(dir / "daily.sqlite", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_THAT(bytes.str(), Not(HasSubstr("secret-of-sigrid")));
  EXPECT_THAT(b.board->Page(""), HasSubstr("Sigrid"));
  // Each entry keeps its recording, which its replay link plays.
  std::string recording;
  EXPECT_EQ(b.board->ReplayOf(day[0].id, recording), "");
  EXPECT_EQ(recording, *honest);
  EXPECT_THAT(b.board->Page(""), HasSubstr(fmt::format("href=\"/?watch={}\"", day[0].id)));
  EXPECT_THAT(b.board->ReplayOf(day[0].id + 100, recording), HasSubstr("no such run"));
  EXPECT_THAT(b.board->ReplayOf(-1, recording), HasSubstr("no such run"));
}

TEST_F(DailyBoardTest, ForgedRecordingsAreRefusedWithTheirReasonAndLeaveTheBoardAsItWas) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  auto join = [](const std::vector<std::string>& l) {
    std::string out;
    for (const auto& s : l) out += s + "\n";
    return out;
  };
  std::vector<std::string> withInput = lines(*honest);
  // An honest run with a pause at the start (Escape, then Escape again a second later).
  withInput[5] = "{\"dt\": 0.0333333, \"in\": [[\"key\", \"Escape\"]]}";
  withInput[35] = "{\"dt\": 0.0333333, \"in\": [[\"key\", \"Escape\"]]}";
  const std::string paused = join(withInput);
  const Claim pausedClaim = ClaimOf(paused);
  std::vector<std::string> removed = withInput;
  removed.erase(removed.begin() + 35);
  std::vector<std::string> cut = lines(*honest);
  cut.resize(cut.size() / 10);
  Claim edited = *claim;
  edited.summary.replace(edited.summary.find(" gold"), 0, "0");
  std::string otherVersion = *honest;
  otherVersion.replace(otherVersion.find(*version), version->size(), "0123456789abcdef");
  std::string autopilot = *honest;
  autopilot.replace(autopilot.find("\"autopilot\":false"), 17, "\"autopilot\":true");
  const std::string yesterday = Recording("2027-01-02", *version, 30 * 150);

  struct Forgery {
    const char* what;
    std::string body;
    int status;
    const char* reason;
  };
  const Forgery forgeries[] = {
      {"an edited summary", Body("Eve", "secret-of-eve-000001", edited, *honest), 422, "ends differently"},
      {"a changed seed", Body("Eve", "secret-of-eve-000001", *claim, Recording(kDay, *version, 30 * 150, 1)), 422,
       "not today's daily seed"},
      {"an input line removed", Body("Eve", "secret-of-eve-000001", pausedClaim, join(removed)), 422, "ends differently"},
      {"frames cut off the end", Body("Eve", "secret-of-eve-000001", *claim, join(cut)), 422, "does not come to an end"},
      {"another content version", Body("Eve", "secret-of-eve-000001", *claim, otherVersion), 422,
       "another content version"},
      {"a recording of yesterday", Body("Eve", "secret-of-eve-000001", ClaimOf(yesterday), yesterday), 422,
       "a run of 2027-01-02, not of today"},
      {"the autopilot's run", Body("Eve", "secret-of-eve-000001", *claim, autopilot), 422, "autopilot"},
      {"an oversized body", std::string(DailyBoard::kMaxSubmissionBytes + 1, ' '), 413, "at most"},
      {"a name with markup", Body("<b>Eve</b>", "secret-of-eve-000001", *claim, *honest), 422, "only letters"},
      {"not a recording", Body("Eve", "secret-of-eve-000001", *claim, "{\"record\": \"something else\"}\n"), 422,
       "not a recording"},
  };
  Board b((dir / "daily.sqlite").string());
  ASSERT_EQ(b.board->Submit(Body("Sigrid", "secret-of-sigrid-0001", *claim, *honest), "10.0.0.1").status, 200);
  for (const Forgery& f : forgeries) {
    SCOPED_TRACE(f.what);
    // Each from an address of its own: the rate limit is not what refuses them.
    static int address = 0;
    const SubmitAnswer a = b.board->Submit(f.body, "10.1.0." + std::to_string(++address));
    EXPECT_EQ(a.status, f.status) << a.json;
    EXPECT_THAT(a.json, HasSubstr(f.reason));
  }
  EXPECT_EQ(b.board->Submit(Body("Tove", "secret-of-tove-000001", pausedClaim, paused), "10.0.0.9").status, 200)
      << "the paused run itself is honest";
  std::string error;
  auto store = OpenBoardStore((dir / "daily.sqlite").string(), error);
  const std::vector<BoardEntry> day = store->Day(kDay, 10, error);
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].name, "Sigrid");
  EXPECT_EQ(day[1].name, "Tove");
}

TEST_F(DailyBoardTest, TooManySubmissionsFromOneAddressWaitAMinuteAndNamesAreEscapedOnThePage) {
  Board b((dir / "daily.sqlite").string());
  int refused = 0;
  for (int i = 0; i < DailyBoard::kSubmissionsPerMinute + 2; ++i)
    refused += b.board->Submit("{}", "10.9.9.9").status == 429;
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(DailyBoard::CheckName(""), "a name is needed");
  EXPECT_EQ(DailyBoard::CheckName("Sigrid the Bold"), "");
  EXPECT_EQ(EscapeHtml("<script>&'\""), "&lt;script&gt;&amp;&#39;&quot;");
  EXPECT_THAT(b.board->Page("2027-02-30"), HasSubstr("Not a day"));
}

// Runs `sql` on the SQLite file; the first column of its last row, or "error: ...".
std::string Sql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string last;
  char* message = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) last = "error: cannot open";
  else if (sqlite3_exec(db, sql.c_str(),
                        [](void* out, int, char** values, char**) {
                          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                          return 0;
                        },
                        &last, &message) != SQLITE_OK)
    last = std::string("error: ") + (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
  return last;
}

// A board file of the first schema (no recordings, no count of the runs begun) is brought up to
// date when opened: its entries stay, with no recording to replay; a board newer than this build
// is refused.
TEST_F(DailyBoardTest, ABoardOfTheFirstSchemaIsMigratedKeepingItsEntries) {
  const std::string file = (dir / "old.sqlite").string();
  const std::string v1 =
      "CREATE TABLE entries (id INTEGER PRIMARY KEY, day TEXT NOT NULL, name TEXT NOT NULL, player TEXT NOT NULL,"
      " won INTEGER NOT NULL, layer INTEGER NOT NULL, seconds REAL NOT NULL, gold INTEGER NOT NULL, kills INTEGER"
      " NOT NULL, run_hash TEXT NOT NULL, practice INTEGER NOT NULL, stored TEXT NOT NULL DEFAULT (datetime('now')));"
      "CREATE INDEX entries_by_rank ON entries (day, practice, won DESC, layer DESC, seconds);"
      "INSERT INTO entries (day, name, player, won, layer, seconds, gold, kills, run_hash, practice) VALUES"
      " ('2027-01-03', 'Old Sigrid', 'p1', 1, 15, 600, 10, 50, 'aa', 0);"
      "PRAGMA user_version = 1;";
  ASSERT_EQ(Sql(file, v1), "");
  std::string error;
  auto store = OpenBoardStore(file, error);
  ASSERT_NE(store, nullptr) << error;
  std::vector<BoardEntry> day = store->Day(kDay, 10, error);
  ASSERT_EQ(day.size(), 1u) << error;
  EXPECT_EQ(day[0].name, "Old Sigrid");
  EXPECT_EQ(store->Recording(day[0].id, error), "");
  EXPECT_THAT(error, HasSubstr("no recording"));
  EXPECT_EQ(store->BeginAttempt(kDay, "p1", error), 1) << error;
  EXPECT_EQ(store->BeginAttempt(kDay, "p1", error), 2) << "the second run begun that day";
  BoardEntry later{kDay, "New Bjorn", "p2", true, 15, 500, 10, 50, "bb", false, 0, "recording"};
  ASSERT_EQ(store->Add(later), "");
  EXPECT_EQ(store->Rank(later, error), 1) << "won in less time";
  store.reset();
  ASSERT_EQ(Sql(file, "PRAGMA user_version = 9;"), "");
  EXPECT_EQ(OpenBoardStore(file, error), nullptr);
  EXPECT_THAT(error, HasSubstr("newer than this build"));
}

// The terminal's daily run: the title's "Daily run" asks for it; the run itself, played from a
// fresh start in the game scene, ends its recording with the hero's fall, and that recording is
// accepted as it is; a later run of the day says so in its header and goes on as practice.
TEST_F(DailyBoardTest, TheTerminalsDailyRunIsAskedForAtTheTitleAndItsRecordingIsAccepted) {
  {
    terminal::test::FreshDataFolder data("daily-title");
    terminal::test::Session title(terminal::SessionOptions{}, 100, 30);
    title.Frames(3);
    const std::string help(title.session.Front().HelpLine());
    const size_t at = help.find(" Daily");
    ASSERT_NE(at, std::string::npos) << help;
    title.Key(help[at - 1]);
    EXPECT_TRUE(title.session.DailyAsked());
  }
  const fs::path kept = Application().persistentDataPath;
  Application().persistentDataPath.clear();
  auto play = [&](int attempt) {
    terminal::SessionOptions o;
    o.daily = kDay;
    o.contentVersion = *version;
    o.seed = DailySeed(kDay, *version);
    o.title = false;
    o.lessons = false;
    o.attempt = attempt;
    o.record = dir / fmt::format("daily-{}.jsonl", attempt);
    terminal::test::Session s(o);
    int frames = 0;
    while (!s.session.DailyEnded() && frames++ < 30 * 300) s.Frame();
    EXPECT_TRUE(s.session.DailyEnded());
    s.Frames(60);  // the end screen, after the recording's end
    s.session.Quit();
    EXPECT_TRUE(s.session.Finish());
    return terminal::test::ReadFile(o.record);
  };
  const std::string first = play(1), second = play(2);
  Application().persistentDataPath = kept;
  Board b((dir / "daily.sqlite").string(), /*withWorker=*/true);
  const SubmitAnswer a = b.board->Submit(Body("Sigrid", "secret-of-sigrid-0001", ClaimOf(first), first), "10.2.0.1");
  EXPECT_EQ(a.status, 200) << a.json;
  EXPECT_THAT(a.json, HasSubstr("\"practice\":false"));
  const SubmitAnswer again = b.board->Submit(Body("Bjorn", "secret-of-bjorn-00002", ClaimOf(second), second), "10.2.0.2");
  EXPECT_EQ(again.status, 200) << again.json;
  EXPECT_THAT(again.json, HasSubstr("\"practice\":true"));
}

// A server killed (SIGKILL) while it takes submissions loses none of the entries it said were
// stored and keeps nothing half-stored: the board file stays whole, every entry complete.
TEST_F(DailyBoardTest, AServerKilledDuringSubmissionsLosesNothingStoredAndStoresNothingHalfDone) {
  const std::string file = (dir / "daily.sqlite").string();
  int told = 0;  // entries the killed servers said were stored
  for (int round = 0; round < 6; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipeFds[0]);
      Board b(file, /*withWorker=*/true);
      for (int i = 0;; ++i) {
        const std::string secret = fmt::format("secret-{:02d}-{:08d}-xxxx", round, i);
        const SubmitAnswer a = b.board->Submit(Body("Runner", secret, *claim, *honest), fmt::format("10.3.{}.{}", round, i));
        if (a.status != 200) _exit(3);
        const char stored = 1;
        if (write(pipeFds[1], &stored, 1) != 1) _exit(4);
      }
    }
    close(pipeFds[1]);
    // Killed a different moment into a submission each time (a replay, then the transaction).
    char stored = 0;
    for (int n = 0; n < 2 && read(pipeFds[0], &stored, 1) == 1; ++n) ++told;
    usleep(static_cast<useconds_t>(1000 * (1 + 7 * round)));
    kill(pid, SIGKILL);
    while (read(pipeFds[0], &stored, 1) == 1) ++told;
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the server stopped by itself: " << status;
  }
  ASSERT_EQ(Sql(file, "PRAGMA integrity_check;"), "ok");
  std::string error;
  auto store = OpenBoardStore(file, error);
  ASSERT_NE(store, nullptr) << error;
  const std::vector<BoardEntry> day = store->Day(kDay, 100000, error);
  EXPECT_GE(static_cast<int>(day.size()), told) << "an entry said to be stored is gone";
  EXPECT_LE(static_cast<int>(day.size()), told + 6) << "at most one entry a killed server had not told of yet";
  for (const BoardEntry& e : day) {
    EXPECT_EQ(e.name, "Runner");
    EXPECT_EQ(e.runHash, claim->hash);
    EXPECT_EQ(store->Recording(e.id, error), *honest) << "entry " << e.id << " is not whole";
  }
}

// A PostgreSQL server of the test's own: initdb in a temporary folder, a local port, stopped at
// the end. Empty `url` (and `why`) when it cannot start here.
struct Postgres {
  Postgres() {
    const fs::path bin = FindBin();
    if (bin.empty()) {
      why = "no PostgreSQL server programs (Debian's postgresql)";
      return;
    }
    dir = fs::temp_directory_path() / fmt::format("yggrun-pg-{}", ::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
    const bool root = ::geteuid() == 0;
    const std::string as = root ? "runuser -u postgres -- " : "";
    if (root && std::system(("chown postgres " + dir.string()).c_str()) != 0) {
      why = "cannot hand the folder to the postgres user";
      return;
    }
    port = 20000 + ::getpid() % 20000;
    const std::string data = (dir / "data").string();
    if (std::system((as + (bin / "initdb").string() + " -A trust -U yggrun -D " + data + " >" + (dir / "initdb.log").string() +
                     " 2>&1")
                        .c_str()) != 0) {
      why = "initdb failed";
      return;
    }
    if (std::system((as + (bin / "pg_ctl").string() + " -D " + data + " -l " + (dir / "server.log").string() +
                     " -w -o \"-p " + std::to_string(port) + " -k " + dir.string() + " -c listen_addresses=''\" start >/dev/null 2>&1")
                        .c_str()) != 0) {
      why = "the server did not start";
      return;
    }
    stop = as + (bin / "pg_ctl").string() + " -D " + data + " -m fast stop >/dev/null 2>&1";
    url = fmt::format("postgresql://yggrun@/postgres?host={}&port={}", dir.string(), port);
  }
  ~Postgres() {
    if (!stop.empty()) std::system(stop.c_str());
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }
  static fs::path FindBin() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec))
      if (fs::exists(e.path() / "bin/initdb")) return e.path() / "bin";
    return {};
  }
  fs::path dir;
  int port = 0;
  std::string url, why, stop;
};

TEST(DailyBoardPostgres, TwoServersOnOneDatabaseSeeEachOthersEntriesAndCountOneRunAPlayer) {
  Postgres pg;
  if (pg.url.empty()) GTEST_SKIP() << "PostgreSQL cannot start here: " << pg.why;
  std::string error;
  auto first = OpenBoardStore(pg.url, error);
  ASSERT_NE(first, nullptr) << error;
  auto second = OpenBoardStore(pg.url, error);
  ASSERT_NE(second, nullptr) << error;
  BoardEntry a{kDay, "Sigrid", "player-a", false, 6, 95.5, 40, 7, "00000000000000aa", false, 0, "recording a"};
  BoardEntry b{kDay, "Bjorn", "player-b", true, 15, 700, 300, 60, "00000000000000bb", false, 0, "recording b"};
  BoardEntry again = a;
  ASSERT_EQ(first->Add(a), "");
  ASSERT_EQ(second->Add(b), "");
  ASSERT_EQ(second->Add(again), "");
  EXPECT_TRUE(again.practice) << "the player's run counted on the first server";
  for (BoardStore* store : {first.get(), second.get()}) {
    const std::vector<BoardEntry> day = store->Day(kDay, 10, error);
    ASSERT_EQ(day.size(), 2u) << error;
    EXPECT_EQ(day[0].name, "Bjorn") << "won before fallen";
    EXPECT_EQ(day[1].name, "Sigrid");
    EXPECT_EQ(store->Recording(day[1].id, error), "recording a") << error;
    EXPECT_EQ(store->Rank(a, error), 2) << error;
  }
  EXPECT_EQ(first->BeginAttempt(kDay, "player-c", error), 1) << error;
  EXPECT_EQ(second->BeginAttempt(kDay, "player-c", error), 2) << "the other server counted the first";
}

}  // namespace
}  // namespace yg::daily
