#pragma once
// WebServer: serves the page (its files are built into the program) and one game per connected
// page over a WebSocket at "/game?slot=<slot>". HTTP and WebSocket come from Boost.Beast.
//
// Threads: one network thread runs every connection without blocking (a slow or silent client
// holds only its own socket); one game loop thread steps every game in turn in real time
// (engines are single-threaded, and so are the generators they share); a starter thread makes
// new games (content, engine, save slot), so that starting one never holds up the frames of the
// others. The loop queues each game's frames for its connection; a page that reads slowly holds
// up only its own frames (when its queue is full the queue is dropped and the next frame
// carries everything).
//
// Safety: caps on games (all, per address at once and new per address a minute), connections
// per address, request header size and time, body size, message size (a WebSocket frame is
// refused by the length it announces, before it is read) and messages a second; unmasked client
// frames and reserved bits close the connection. A WebSocket upgrade is taken at "/game" only,
// with one Host header naming an address or "localhost" (no other name, so a rebound DNS name
// cannot reach it) and an Origin that is the page's own ("http://<Host>"). A malformed,
// oversized or too frequent message closes that connection with a logged reason. A game that
// gets no game input (pointer or key) for the idle time is saved and closed, and its slot is
// free at once, whether or not the client completes the closing; Stop() saves every game.
//
// HTTP routes: Handle() adds one before Start(); its handler runs on a route thread of its own (a
// few requests may wait for it, more are told the server is busy). GET and HEAD of the page's
// files are the default, answered on the network thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace yg::web {

class WebGame;

// A daily run a page is to play, as the server's daily board gives it.
struct DailyStart {
  int seed = 0;
  std::string day;                 // "2027-01-03"
  std::string contentVersion;
  std::filesystem::path record;    // where the run is recorded
};

struct ServerOptions {
  std::string host = "127.0.0.1";  // an IPv4 or IPv6 address
  int port = 8080;                 // 0: a free port chosen by the system (see Port())
  std::filesystem::path content;   // the game's content folder
  std::string contentOption;       // as given on the command line (empty: the game's), for recordings
  int seed = -1;                   // every game's seed; -1: a random one per game
  std::filesystem::path recordDir; // empty: no recordings; else one file per game, "game-<slot>-<n>.jsonl"
  bool watch = false;              // each game reloads changed content files at its next level entry
  int maxGames = 32;
  int maxGamesPerAddress = 4;             // games at once from one address
  int maxNewGamesPerAddressPerMinute = 12;
  int maxConnectionsPerAddress = 24;      // open connections of one address, of any kind
  double requestSeconds = 10;             // to send a request's header and body
  size_t maxHeaderBytes = 8 * 1024;
  size_t maxBodyBytes = 16 * 1024;
  size_t maxMessageBytes = 64;
  int maxMessagesPerSecond = 400;  // sustained; twice as many may come in one burst
  double idleSeconds = 600;        // without game input
  double closeSeconds = 2;         // a closing connection's time to answer before it is cut
  int frameRate = 30;
  size_t maxQueuedFrameBytes = 1 << 20;
  // Where the server's lines go (each a whole line without its newline); called from any thread,
  // one call at a time.
  std::function<void(const std::string&)> log;
  // The daily run ("/game?slot=S&daily=1&secret=K", asked for by the title's "Daily run"): fills
  // the day's run for that player, or returns why there is none (starter thread). Unset: no daily
  // run is offered.
  std::function<std::string(const std::string& slot, const std::string& secret, DailyStart& out)> beginDaily;
  // A daily run of `slot` came to its end; its recording is whole (game loop thread).
  std::function<void(const std::string& slot, const std::filesystem::path& record)> dailyFinished;
  // The recording of a board's run to play back ("/game?slot=S&watch=ID"): its text, or why not
  // (starter thread).
  std::function<std::string(long long id, std::string& recording)> loadReplay;
};

// Counts since the server started, for tests and the closing line.
struct ServerCounts {
  int gamesStarted = 0;
  int gamesSaved = 0;
  int gamesNotSaved = 0;
  int refused = 0;             // upgrades refused (caps, host, origin, slot)
  int connectionsRefused = 0;  // connections cut at once: too many from one address
  int dropped = 0;             // connections closed for what they sent
  int idleClosed = 0;
  long long framesSent = 0;
  long long bytesSent = 0;
};

struct HttpRequest {
  std::string method;  // "GET", "POST" ...
  std::string path;    // without the query
  std::string query;   // after '?', as sent
  std::string body;
  std::string peer;    // "address:port"
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
};

// Runs on the server's route thread, one request at a time, so it may take its time (replay a
// run, reach a database) without holding up the pages and games.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

class WebServer {
 public:
  explicit WebServer(ServerOptions options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Answers `method` requests of `path` (exactly) with `handler`; before Start().
  void Handle(std::string method, std::string path, HttpHandler handler);
  // Binds and starts serving. Returns an empty string, or why it could not.
  std::string Start();
  // Saves every game, closes every connection and stops. Safe to call twice.
  void Stop();
  // The port listened on.
  int Port() const { return port_; }
  // Games holding a slot (starting, playing or being saved).
  int Games() const;
  ServerCounts Counts() const;

  class Session;
  class Network;

 private:
  friend class Network;
  struct Route {
    std::string method;
    std::string path;
    HttpHandler handler;
  };
  struct AddressState {
    int connections = 0;
    int games = 0;
    std::vector<double> starts;  // when its games of the last minute started
    double refusalLogged = -1e9;
  };

  void Log(const std::string& line);
  void Loop();
  void StartGames();
  void MakeGame(Session& session);
  void StepSession(Session& session, double now);
  // Saves and closes the session's game; one that never started goes to the starter thread (its
  // engine never ran a moment, so nothing of the loop's refers to it).
  void EndSession(Session& session, const char* why, bool here = false);
  void FinishGame(Session& session, std::unique_ptr<WebGame> game, const std::string& why);
  void ReleaseSlot(Session& session);
  std::filesystem::path RecordingPath(const std::string& slot) const;

  // Called on the network thread.
  bool TakeConnection(const std::string& address);
  void GiveConnection(const std::string& address);
  // The handler of the request's route, or null (the page's files and the errors answer at once).
  const HttpHandler* RouteOf(const HttpRequest& request) const;
  HttpResponse Answer(const HttpRequest& request) const;
  // Queues a route's work for the route thread; false when too much waits already.
  bool Defer(std::function<void()> work);
  void RunRoutes();
  // Why the upgrade is refused (`why` when it is already known), or an empty string and a new
  // session holding its slot.
  std::string Admit(std::string why, const std::string& host, const std::string& origin, const std::string& query,
                    const std::string& address, const std::string& peer, std::shared_ptr<Session>& session);
  void CountDropped(Session& session, const std::string& why);

  ServerOptions options_;
  std::vector<Route> routes_;
  std::unique_ptr<Network> network_;
  int port_ = 0;
  std::thread loop_;
  std::thread starter_;
  std::thread router_;
  std::mutex routeMutex_;  // routeWork_, routesStopping_
  std::condition_variable routeWake_;
  std::deque<std::function<void()>> routeWork_;
  bool routesStopping_ = false;
  std::atomic<bool> running_{false};
  bool stopped_ = false;
  mutable std::mutex mutex_;  // sessions_, slots_, addresses_, counts_, starting_
  std::vector<std::shared_ptr<Session>> sessions_;
  std::unordered_set<std::string> slots_;
  std::unordered_map<std::string, AddressState> addresses_;
  // The starter thread's work: sessions to make a game for, and games that never started, to end.
  struct Job {
    std::shared_ptr<Session> session;
    std::unique_ptr<WebGame> ending;
    std::string why;
  };
  std::deque<Job> starting_;
  bool starterRunning_ = false;
  std::condition_variable startWake_;
  ServerCounts counts_;
  std::mutex logMutex_;
  std::atomic<unsigned long long> nextNumber_{1};
};

}  // namespace yg::web
