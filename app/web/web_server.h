#pragma once
// WebServer: serves the page (its files are built into the program) and one game per connected
// page over a WebSocket at "/game?slot=<slot>". HTTP and WebSocket come from civetweb.
//
// Threads: civetweb's connection threads only check and queue what the pages send; one game
// loop thread steps every game in turn in real time (engines are single-threaded, and so are
// the process-wide generators they share); each connection has a writer thread that sends the
// frames queued for it, so a page that reads slowly holds up only its own frames (when its
// queue is full the queue is dropped and the next frame carries everything).
//
// Safety: a cap on games, on message size and on messages a second; a WebSocket upgrade needs
// an Origin that is the page's own ("http://<Host>") and a Host that is an address or
// "localhost" (no other name, so a rebound DNS name cannot reach it); a malformed, oversized or
// too frequent message closes that connection with a logged reason; a game left without input
// for the idle time is saved and closed; Stop() saves every game.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct mg_context;
struct mg_connection;

namespace yg::web {

struct ServerOptions {
  std::string host = "127.0.0.1";  // an IPv4 or IPv6 address
  int port = 8080;                 // 0: a free port chosen by the system (see Port())
  std::filesystem::path content;   // the game's content folder
  std::string contentOption;       // as given on the command line (empty: the game's), for recordings
  int seed = -1;                   // every game's seed; -1: a random one per game
  std::filesystem::path recordDir; // empty: no recordings; else one file per game, "game-<slot>-<n>.jsonl"
  bool watch = false;              // each game reloads changed content files at its next level entry
  int maxGames = 32;
  size_t maxMessageBytes = 64;
  int maxMessagesPerSecond = 400;  // sustained; twice as many may come in one burst
  double idleSeconds = 600;
  int frameRate = 30;
  size_t maxQueuedFrameBytes = 1 << 20;
  // Where the server's lines go (each a whole line without its newline); called from any thread,
  // one call at a time.
  std::function<void(const std::string&)> log;
};

// Counts since the server started, for tests and the closing line.
struct ServerCounts {
  int gamesStarted = 0;
  int gamesSaved = 0;
  int gamesNotSaved = 0;
  int refused = 0;  // upgrades refused (cap, origin, slot)
  int dropped = 0;  // connections closed for what they sent
  int idleClosed = 0;
  long long framesSent = 0;
  long long bytesSent = 0;
};

class WebServer {
 public:
  explicit WebServer(ServerOptions options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Binds and starts serving. Returns an empty string, or why it could not.
  std::string Start();
  // Saves every game, closes every connection and stops. Safe to call twice.
  void Stop();
  // The port listened on.
  int Port() const { return port_; }
  // Games running (connected or being saved).
  int Games() const;
  ServerCounts Counts() const;

  class Session;

 private:
  static int OnRequest(mg_connection* conn, void* self);
  static int OnConnect(const mg_connection* conn, void* self);
  static void OnReady(mg_connection* conn, void* self);
  static int OnData(mg_connection* conn, int bits, char* data, size_t length, void* self);
  static void OnClose(const mg_connection* conn, void* self);

  void Log(const std::string& line);
  void Loop();
  void StepSession(Session& session, double now);
  void EndSession(Session& session, const char* why);
  std::filesystem::path RecordingPath(const std::string& slot) const;

  ServerOptions options_;
  mg_context* context_ = nullptr;
  int port_ = 0;
  std::thread loop_;
  std::atomic<bool> running_{false};
  bool stopped_ = false;
  mutable std::mutex mutex_;  // sessions_, slots_, counts_
  std::vector<std::shared_ptr<Session>> sessions_;
  std::unordered_set<std::string> slots_;
  ServerCounts counts_;
  std::mutex logMutex_;
  std::atomic<unsigned long long> nextNumber_{1};
};

}  // namespace yg::web
