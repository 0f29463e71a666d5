/*
 * Adds the board command's two subcommands to the command line and runs the one that was parsed.
 * Showing reads a day straight from the board's database and prints it. Submitting replays a
 * recording locally, wraps the raw recording, the replay's outcome and a kept secret in JSON, and
 * posts that to a server, whose answer decides the exit status. Both fill one options struct
 * shared by the parser's callbacks, and both report failures on stderr with status 1.
 */
#include "app/board_command.h"

#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/daily/board_store.h"
#include "app/daily/daily_board.h"
#include "app/daily/daily_run.h"
#include "app/terminal/play_session.h"
#include "platform/storage/data_folder.h"

namespace yg {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

// An empty string means the option was not given; the run functions then fall back to a default.
struct BoardOptions {
  std::string date;
  std::string db;
  std::string dataDir;
  std::string file;
  std::string server = "http://127.0.0.1:8080";
  std::string name;
};

int RunShow(const BoardOptions& o) {
  const std::string db = o.db.empty() ? (ResolveDataFolder(o.dataDir) / "daily.sqlite").string() : o.db;
  // A board named with --db is opened unconditionally. The default file must already exist,
  // because opening a missing SQLite file would create it, and showing a board should not leave an
  // empty database behind.
  if (!o.db.empty() || std::filesystem::exists(db)) {
    std::string error;
    auto store = daily::OpenBoardStore(db, error);
    if (!store) {
      std::fprintf(stderr, "yggrun board show: %s\n", error.c_str());
      return 1;
    }
    const std::string day = o.date.empty() ? daily::UtcDay(std::time(nullptr)) : o.date;
    if (!daily::ValidDay(day)) {
      std::fprintf(stderr, "yggrun board show: --date %s: expected a day as YYYY-MM-DD\n", day.c_str());
      return 1;
    }
    const auto entries = store->Day(day, 100, error);
    // Day reports failure only through error: an empty list without one is simply a day with no
    // runs.
    if (!error.empty()) {
      std::fprintf(stderr, "yggrun board show: %s\n", error.c_str());
      return 1;
    }
    std::fputs(daily::FormatBoard(day, entries).c_str(), stdout);
    return 0;
  }
  std::fprintf(stderr, "yggrun board show: no board at %s (yggrun serve keeps one there; --db names another)\n",
               db.c_str());
  return 1;
}

// This player's secret for the board, made once and kept (readable by its owner only).
std::string PlayerSecret(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "board-secret";
  std::ifstream in(file);
  std::string secret;
  // The board knows a player by the hash of this secret, so replacing it makes a new player. 16 is
  // also the shortest secret DailyBoard::Submit takes; a missing or shorter word is replaced
  // below.
  if (in >> secret && secret.size() >= 16) return secret;
  std::random_device device;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  secret.clear();
  // The modulus is 36, the letters without the array's closing NUL.
  for (int i = 0; i < 32; ++i) secret += kLetters[device() % 36];
  // The folder comes first, since ofstream creates the file but not its parent folders.
  std::filesystem::create_directories(dataDir);
  std::ofstream(file, std::ios::trunc) << secret << '\n';
  ::chmod(file.c_str(), 0600);
  return secret;
}

// Checks run from cheap to costly, and nothing is sent until all have passed: name, recording,
// daily header, full replay, server address.
int RunSubmit(const BoardOptions& o) {
  if (const std::string why = daily::DailyBoard::CheckName(o.name); !why.empty()) {
    std::fprintf(stderr, "yggrun board submit: --name: %s\n", why.c_str());
    return 1;
  }
  terminal::PlayRecording recording;
  std::string error;
  if (!terminal::LoadRecording(o.file, recording, error)) {
    std::fprintf(stderr, "yggrun board submit: %s\n", error.c_str());
    return 1;
  }
  if (recording.header.daily.empty()) {
    std::fprintf(stderr, "yggrun board submit: %s is not a daily run (record one with yggrun play --daily --record)\n",
                 o.file.c_str());
    return 1;
  }
  terminal::ReplayResult result;
  // The replay yields the summary line and state hash that go out as the claim about this
  // recording.
  if (!terminal::Replay(recording, result, error)) {
    std::fprintf(stderr, "yggrun board submit: %s\n", error.c_str());
    return 1;
  }
  // The file is read again as raw bytes, so the server gets the recording as it was written and
  // not a re-serialised copy.
  std::ifstream in(o.file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json body = {{"name", o.name},
                               {"secret", PlayerSecret(ResolveDataFolder(o.dataDir))},
                               {"summary", result.summaryLine},
                               {"hash", fmt::format("{:016x}", result.hash)},
                               {"recording", text.str()}};
  // http://host[:port] only: the board is a game server's, on a local network or behind a proxy.
  std::string rest = o.server;
  if (!rest.starts_with("http://")) {
    std::fprintf(stderr, "yggrun board submit: --server %s: expected http://host:port\n", o.server.c_str());
    return 1;
  }
  rest = rest.substr(7);
  if (const size_t slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
  std::string host = rest, port = "80";
  if (const size_t colon = rest.rfind(':'); colon != std::string::npos && rest.find(']') == std::string::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
  }
  try {
    boost::asio::io_context io;
    tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    stream.expires_after(std::chrono::seconds(120));
    stream.connect(resolver.resolve(host, port));
    http::request<http::string_body> request{http::verb::post, "/daily/submit", 11};
    // The Host header keeps the port as it was given, so rest is used here and not host.
    request.set(http::field::host, rest);
    request.set(http::field::content_type, "application/json");
    request.body() = body.dump();
    // Sets Content-Length from the body, so it has to follow the assignment of the body.
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    // The answer has been read in full by now, so a failing shutdown changes nothing.
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    // With exceptions off, a body that is not JSON comes back as a discarded value and is reported
    // below as a refusal.
    const nlohmann::json answer = nlohmann::json::parse(response.body(), nullptr, false);
    if (response.result_int() != 200 || answer.is_discarded() || !answer.value("ok", false)) {
      // Without a reason field the whole body is shown, for example an error page sent by a proxy.
      const std::string reason = answer.is_object() ? answer.value("reason", response.body()) : response.body();
      std::fprintf(stderr, "yggrun board submit: refused (%d): %s\n", response.result_int(), reason.c_str());
      return 1;
    }
    // A practice run has no place on the board, so no rank is printed for it.
    if (answer.value("practice", false))
      std::printf("yggrun board submit: verified and kept as practice (today's counted run was sent before)\n");
    else
      std::printf("yggrun board submit: verified; %s is #%d on the board of %s\n", o.name.c_str(),
                  answer.value("rank", 0), answer.value("day", "").c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "yggrun board submit: cannot reach %s: %s\n", o.server.c_str(), e.what());
    return 1;
  }
}

}  // namespace

// The callbacks run during parsing, after this function has returned. They therefore share
// ownership of the options, while status is held by reference and must outlive the parse.
void AddBoardCommand(CLI::App& app, int& status) {
  CLI::App* board = app.add_subcommand("board", "The daily run's board: show a day's verified runs, or submit one");
  // Exactly one subcommand is required, so show and submit can both write to the shared dataDir
  // without clashing.
  board->require_subcommand(1);
  auto o = std::make_shared<BoardOptions>();
  CLI::App* show = board->add_subcommand("show", "Print a day's board from its database");
  show->add_option("--date", o->date, "The day, YYYY-MM-DD (default: today, UTC)");
  show->add_option("--db", o->db, "A SQLite file or a postgresql:// address (default: daily.sqlite in the data folder)");
  show->add_option("--data-dir", o->dataDir, "The data folder (default: as for the game)");
  show->callback([o, &status] { status = RunShow(*o); });
  CLI::App* submit = board->add_subcommand("submit", "Send a recorded daily run to a server's board");
  submit->add_option("file", o->file, "The recording (yggrun play --daily --record FILE)")->required()->check(CLI::ExistingFile);
  submit->add_option("--server", o->server, "The game server, http://host:port")->capture_default_str();
  submit->add_option("--name", o->name, "The name shown on the board")->required();
  submit->add_option("--data-dir", o->dataDir, "Where this player's board secret is kept (default: the data folder)");
  submit->callback([o, &status] { status = RunSubmit(*o); });
}

}  // namespace yg
