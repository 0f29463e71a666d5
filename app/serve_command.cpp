/*
 * Runs the browser server from start-up to shutdown in one function. It checks content and data
 * folder first, blocks the stop signals, opens the daily board's store and forks the replay
 * worker, and only then starts the web server. Requests reach the board through callbacks and
 * route handlers that refer to objects on this function's stack. The main thread then sleeps until
 * a stop signal arrives, stops the server and turns the save results into the exit code. The order
 * of these steps matters, because signal masks and forks depend on which threads already exist.
 */
#include "app/serve_command.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/daily/daily_board.h"
#include "app/daily/daily_run.h"
#include "app/daily/replay_worker.h"

#include "app/scenarios/content_folder.h"
#include "app/scenarios/game_content.h"
#include "app/web/web_server.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"

namespace yg {

namespace {

struct ServeOptions {
  int port = 8080;
  // The loopback address: other machines cannot connect unless --host says otherwise.
  std::string host = "127.0.0.1";
  std::string dataDir;
  std::string content;
  int maxGames = 32;
  int maxGamesPerAddress = 4;
  double idleSeconds = 600;
  // Stands for no seed given; the option's range starts at 0, so it cannot be typed on the command
  // line.
  int seed = -1;
  std::string record;
  bool watch = false;
  std::string db;  // the daily board's database ("": daily.sqlite in the data folder)
};

int RunServe(const ServeOptions& options) {
  const ContentFolder content = FindContentFolder(options.content);
  if (!content.Found()) {
    std::fprintf(stderr, "yggrun serve: %s\n", content.error.c_str());
    return 1;
  }
  {
    // Check the content once before serving it to anyone.
    Engine probe;
    // The probe engine lives only in this block, so its copy of the content is released before the
    // server is set up.
    const ContentErrors errors = LoadGameContent(probe, content.path);
    if (!errors.empty()) {
      PrintContentErrors(errors, std::cerr);
      std::fprintf(stderr, "yggrun serve: the content of %s has errors; not starting\n", content.path.string().c_str());
      return 1;
    }
  }
  const std::filesystem::path data = ResolveDataFolder(options.dataDir);
  // An empty string means success here, as it does for the worker's and the server's Start below.
  if (const std::string problem = PrepareDataFolder(data); !problem.empty()) {
    std::fprintf(stderr, "yggrun serve: %s\n", problem.c_str());
    return 1;
  }
  // Each page keeps its preferences and energy in its own slot (browser/<slot>/), as its save.
  Application().persistentDataPath = data;

  // SIGTERM and SIGINT are taken by this thread alone (blocked before any other thread starts).
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Threads started later inherit this mask. Without it, a stop signal could be delivered to one
  // of them and end the process before the games are saved; sigwait below also needs the signals
  // blocked.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the browser has closed then returns an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  web::ServerOptions serverOptions;
  serverOptions.host = options.host;
  serverOptions.port = options.port;
  serverOptions.content = content.path;
  // A recording names the content as replay will look for it: absolute, or empty for the game's own.
  if (!options.content.empty()) serverOptions.contentOption = std::filesystem::absolute(content.path).string();
  serverOptions.seed = options.seed;
  serverOptions.recordDir = options.record;
  serverOptions.watch = options.watch;
  serverOptions.maxGames = options.maxGames;
  serverOptions.maxGamesPerAddress = options.maxGamesPerAddress;
  // With the default of 4 games an address gets 12 new games a minute and 24 connections, as 4 * 4
  // + 8 just meets the floor. With 10 games it gets 30 and 48. The help text of
  // --max-games-per-address describes these figures, so change them together.
  serverOptions.maxNewGamesPerAddressPerMinute = 3 * options.maxGamesPerAddress;
  serverOptions.maxConnectionsPerAddress = std::max(24, 4 * options.maxGamesPerAddress + 8);
  serverOptions.idleSeconds = options.idleSeconds;
  serverOptions.log = [](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  };
  // The daily board: results verified by replaying the runs, kept in SQLite or PostgreSQL.
  const std::string db = options.db.empty() ? (data / "daily.sqlite").string() : options.db;
  std::string dbError;
  // Opened before the server starts, so a bad --db ends the command with a message rather than
  // failing at the first request.
  std::unique_ptr<daily::BoardStore> store = daily::OpenBoardStore(db, dbError);
  if (!store) {
    std::fprintf(stderr, "yggrun serve: --db %s: %s\n", db.c_str(), dbError.c_str());
    return 1;
  }
  daily::VerifierOptions verifier;
  std::error_code ec;
  // The link names the running executable, so separate replays use the same program as this
  // server. The error_code form keeps a failed lookup from throwing.
  verifier.program = std::filesystem::read_symlink("/proc/self/exe", ec);
  verifier.content = content.path;
  verifier.contentVersion = daily::ContentVersion(content.path);
  // Replays for the board come from a worker that loaded the content once (forked now, while this
  // process has one thread); without it each replay runs `yggrun replay`.
  daily::ReplayWorker worker;
  // Keep this ahead of anything that starts threads: a fork copies only the calling thread, and a
  // lock held by another would stay locked in the child.
  if (const std::string problem = worker.Start(content.path); problem.empty())
    verifier.replay = [&worker](const std::filesystem::path& file, double limit, std::string& out, std::string& error) {
      return worker.Replay(file, limit, out, error);
    };
  else
    std::fprintf(stderr, "yggrun serve: %s; each replay runs yggrun replay instead\n", problem.c_str());
  // Declared after the worker and before the server. Locals are destroyed in reverse, so the
  // server goes first, then the board its handlers refer to, then the worker the replay callback
  // refers to.
  daily::DailyBoard board(std::move(store), verifier);
  board.runsFolder = data / "daily-runs";
  // The title's "Daily run": the page's game on the day's seed, from a fresh start, recorded here.
  serverOptions.beginDaily = [&board](const std::string& slot, const std::string& secret, web::DailyStart& out) {
    // Filled in whether or not the run can begin; the return value tells which.
    out.contentVersion = board.contentVersion();
    return board.BeginServerRun(slot, secret, out.seed, out.day, out.record);
  };
  serverOptions.dailyFinished = [&board](const std::string& slot, const std::filesystem::path& record) {
    board.FinishServerRun(slot, record);
  };
  serverOptions.loadReplay = [&board](long long id, std::string& recording) { return board.ReplayOf(id, recording); };
  // The server's body limit sits 1024 bytes above the board's own limit for a submission.
  serverOptions.maxBodyBytes = daily::DailyBoard::kMaxSubmissionBytes + 1024;
  web::WebServer server(serverOptions);
  server.Handle("POST", "/daily/submit", [&board](const web::HttpRequest& r) {
    // Cuts the port off at the last colon, because an IPv6 address has colons of its own. With no
    // colon, the whole text is kept.
    const std::string address = r.peer.substr(0, r.peer.rfind(':'));
    const daily::SubmitAnswer a = board.Submit(r.body, address);
    return web::HttpResponse{a.status, "application/json", a.json};
  });
  server.Handle("GET", "/daily/run", [&board](const web::HttpRequest& r) {
    // The slot is read only when it opens the query, and at most 32 characters of it are taken;
    // otherwise the board is asked about an empty slot.
    const std::string slot = r.query.starts_with("slot=") ? r.query.substr(5, 32) : std::string();
    return web::HttpResponse{200, "application/json", board.ServerRunState(slot)};
  });
  server.Handle("GET", "/daily", [&board](const web::HttpRequest& r) {
    std::string day;
    // Takes at most ten characters, the length of YYYY-MM-DD. Without the parameter `day` stays
    // empty.
    if (r.query.starts_with("date=")) day = r.query.substr(5, 10);
    return web::HttpResponse{200, "text/html; charset=utf-8", board.Page(day)};
  });
  if (const std::string problem = server.Start(); !problem.empty()) {
    std::fprintf(stderr, "yggrun serve: %s\n", problem.c_str());
    return 1;
  }
  // A colon in the host means an IPv6 address, which a URL needs in brackets so that its colons
  // are not read as the start of the port.
  const bool v6 = options.host.find(':') != std::string::npos;
  // The two wildcard addresses mean all interfaces and are not something to open in a browser, so
  // a placeholder is shown.
  const std::string shown = options.host == "0.0.0.0" || options.host == "::" ? "<this machine's address>"
                            : v6                                              ? "[" + options.host + "]"
                                                                              : options.host;
  // The port is asked of the server, not the options, because with --port 0 it is known only after
  // the server has started.
  std::printf("yggrun serve: open http://%s:%d/ in a browser (Ctrl-C or SIGTERM saves every game and stops)\n",
              shown.c_str(), server.Port());
  // Output to a pipe or file is buffered, and this thread is about to wait; without the flush a
  // script would not see the line until shutdown.
  std::fflush(stdout);
  int signal = 0;
  // A stop signal that came during start-up has stayed pending because of the mask, and is picked
  // up here at once.
  sigwait(&stopSignals, &signal);
  std::fprintf(stderr, "yggrun serve: %s received, saving every game\n", signal == SIGTERM ? "SIGTERM" : "SIGINT");
  server.Stop();
  // Read after Stop, so that games which failed to save during shutdown are counted in the exit
  // code.
  const web::ServerCounts counts = server.Counts();
  return counts.gamesNotSaved == 0 ? 0 : 1;
}

}  // namespace

void AddServeCommand(CLI::App& app, int& status) {
  CLI::App* serve = app.add_subcommand("serve", "Serve the game to browsers: one game per connected page, with touch");
  // Shared with the callback, because the options are filled in during parsing, after this
  // function has returned.
  auto options = std::make_shared<ServeOptions>();
  serve->add_option("--port", options->port, "Port to listen on (0: any free port)")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  serve->add_option("--host", options->host,
                    "Address to listen on; 0.0.0.0 lets phones on the same network connect")
      ->capture_default_str();
  serve->add_option("--data-dir", options->dataDir, "Data folder of the saves (default: YGGRUN_DATA_DIR, $XDG_DATA_HOME/yggrun)");
  serve->add_option("--content", options->content, "Content folder (default: the game's content/)");
  serve->add_option("--max-games", options->maxGames, "Most games played at once")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  serve->add_option("--max-games-per-address", options->maxGamesPerAddress,
                    "Most games played at once from one address; it may also start three times as many new "
                    "games a minute and keep 4 connections a game open (at least 24)")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  serve->add_option("--idle", options->idleSeconds, "Seconds without game input (pointer or key) before a game is saved and closed")
      ->capture_default_str()
      ->check(CLI::Range(1.0, 86400.0));
  // No default is captured for the help, so the -1 that stands for a random seed is not shown as
  // if it were a value to pass.
  serve->add_option("--seed", options->seed, "Seed of every game's run (default: a random one per game)")
      ->check(CLI::Range(0, 0x7fffffff));
  serve->add_flag("--watch", options->watch,
                  "Reload changed content files in every game at its next level entry (a change with errors is "
                  "logged and the last good content kept)");
  serve->add_option("--db", options->db,
                    "The daily board's database: a SQLite file (default: daily.sqlite in the data folder) or a "
                    "postgresql:// address that several servers share");
  serve->add_option("--record", options->record,
                    "Folder where each game's frames and input are written (game-<slot>-<n>.jsonl; `yggrun replay` "
                    "plays one)");
  // Blocks inside the command-line parse until the server has stopped; `status` is set only then.
  serve->callback([options, &status] { status = RunServe(*options); });
}

}  // namespace yg
