// The daily board on real databases: honest daily runs are replayed, accepted and ranked; a
// table of forgeries is refused with its reason and leaves the board as it was; a player's later
// runs of a day are practice; names are checked and escaped; two servers on one PostgreSQL see
// each other's entries (a server the test starts itself, or skipped saying why).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
#include "app/daily/sha256.h"
#include "app/terminal/play_session.h"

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

struct Board {
  explicit Board(const std::string& db) {
    std::string error;
    auto store = OpenBoardStore(db, error);
    EXPECT_NE(store, nullptr) << error;
    VerifierOptions v;
    v.program = YGGRUN_PROGRAM;
    v.content = YG_CONTENT_DIR;
    v.contentVersion = ContentVersion(v.content);
    board = std::make_unique<DailyBoard>(std::move(store), v);
    board->clock = [] { return Noon(kDay); };
  }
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
  Board b((dir / "daily.sqlite").string());
  const SubmitAnswer first = b.board->Submit(Body("Sigrid", "secret-of-sigrid-0001", *claim, *honest), "10.0.0.1");
  ASSERT_EQ(first.status, 200) << first.json;
  EXPECT_THAT(first.json, HasSubstr("\"rank\":1"));
  // A longer recording of the same fall ranks after it; the first player's second run is practice.
  const std::string longer = Recording(kDay, *version, 30 * 160);
  ASSERT_EQ(b.board->Submit(Body("Bjorn", "secret-of-bjorn-00002", ClaimOf(longer), longer), "10.0.0.2").status, 200);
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
  BoardEntry a{kDay, "Sigrid", "player-a", false, 6, 95.5, 40, 7, "00000000000000aa", false, 0, ""};
  BoardEntry b{kDay, "Bjorn", "player-b", true, 15, 700, 300, 60, "00000000000000bb", false, 0, ""};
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
  }
}

}  // namespace
}  // namespace yg::daily
