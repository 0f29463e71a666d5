#include "app/web/web_server.h"

#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <random>
#include <system_error>

#include <civetweb.h>
#include <fmt/format.h>

#include "app/web/message_codec.h"
#include "app/web/page_files.h"
#include "app/web/web_game.h"

namespace yg::web {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// A page's save slot: 8 to 32 lower-case letters and digits (it names a folder).
bool ValidSlot(std::string_view slot) {
  if (slot.size() < 8 || slot.size() > 32) return false;
  for (char c : slot)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string SlotOf(const char* query) {
  if (!query) return {};
  char value[64] = {};
  const int n = mg_get_var(query, std::strlen(query), "slot", value, sizeof value);
  return n > 0 ? std::string(value, static_cast<size_t>(n)) : std::string();
}

bool IsAddress(const std::string& host) {
  unsigned char buffer[16];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// "192.168.1.5:8080", "[::1]:8080", "localhost:8080": an address or localhost, with a port or not.
bool HostIsAddress(std::string_view host) {
  std::string name(host);
  if (!name.empty() && name.front() == '[') {
    const size_t close = name.find(']');
    if (close == std::string::npos) return false;
    const std::string rest = name.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    name = name.substr(1, close - 1);
    return IsAddress(name);
  }
  if (const size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
  return name == "localhost" || IsAddress(name);
}

}  // namespace

// One connected page. The connection threads fill the inbox and read `conn`; the loop thread
// owns the game; the writer thread drains the outbox.
class WebServer::Session {
 public:
  unsigned long long number = 0;
  std::string slot;
  std::string peer;
  mg_connection* conn = nullptr;  // set when the connection is ready; null once closed

  std::mutex mutex;
  std::condition_variable wake;
  std::vector<InputMessage> inbox;
  std::deque<std::string> outbox;
  std::vector<std::string> spare;  // buffers already sent, for the next frames
  size_t outboxBytes = 0;
  bool resync = false;
  bool closed = false;        // the connection is gone
  std::string closeReason;    // the server asks the writer to close with this reason
  double lastInput = 0;
  // Message rate: a bucket of tokens refilled every second.
  double tokens = 0;
  double tokensAt = 0;

  std::thread writer;
  std::unique_ptr<WebGame> game;  // loop thread only
  bool ended = false;             // loop thread only: saved and released
  std::string frameBytes;         // loop thread only
  std::vector<InputMessage> drained;  // loop thread only

  void Write() {
    std::string bytes;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return closed || !outbox.empty() || !closeReason.empty(); });
      if (closed) return;
      if (!outbox.empty()) {
        bytes.swap(outbox.front());
        outbox.pop_front();
        outboxBytes -= bytes.size();

        mg_connection* c = conn;
        lock.unlock();
        const int sent = c ? mg_websocket_write(c, MG_WEBSOCKET_OPCODE_BINARY, bytes.data(), bytes.size()) : -1;
        lock.lock();
        if (sent <= 0) return;
        // Hand the buffer back, so that frames reuse their storage.
        if (spare.size() < 4) {
          spare.emplace_back();
          spare.back().swap(bytes);
        }
        bytes = std::string();
        continue;
      }
      // Close with code 1008 (policy) or 1000 and the reason, then wait for the connection to go.
      std::string payload = "\x03\xe8" + closeReason.substr(0, 120);
      mg_connection* c = conn;
      lock.unlock();
      if (c) mg_websocket_write(c, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, payload.data(), payload.size());
      lock.lock();
      wake.wait(lock, [&] { return closed; });
      return;
    }
  }
};

WebServer::WebServer(ServerOptions options) : options_(std::move(options)) {}

WebServer::~WebServer() { Stop(); }

void WebServer::Log(const std::string& line) {
  if (!options_.log) return;
  std::lock_guard lock(logMutex_);
  options_.log(line);
}

std::string WebServer::Start() {
  if (!IsAddress(options_.host)) return fmt::format("--host {} is not an IPv4 or IPv6 address", options_.host);
  if (options_.port < 0 || options_.port > 65535) return fmt::format("--port {} is out of range", options_.port);
  if (!options_.recordDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.recordDir, ec);
    if (ec || !std::filesystem::is_directory(options_.recordDir, ec))
      return fmt::format("cannot keep recordings in {}: {}", options_.recordDir.string(),
                         ec ? ec.message() : std::string("it is not a folder"));
  }
  const bool v6 = options_.host.find(':') != std::string::npos;
  const std::string ports = (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(options_.port);
  // Threads: one per connection, the games' and a few for page requests.
  const std::string threads = std::to_string(options_.maxGames + 8);
  // A connection that sends nothing at all (not even a ping) for longer than the idle time is dead.
  const std::string wsTimeout = std::to_string(static_cast<long long>((options_.idleSeconds + 60) * 1000));
  const char* config[] = {"listening_ports", ports.c_str(), "num_threads", threads.c_str(),
                          "websocket_timeout_ms", wsTimeout.c_str(), "request_timeout_ms", "10000",
                          "enable_directory_listing", "no", nullptr};
  mg_init_library(0);
  mg_callbacks callbacks{};
  callbacks.log_message = [](const mg_connection*, const char*) { return 1; };  // our own log only
  context_ = mg_start(&callbacks, this, config);
  if (!context_) return fmt::format("cannot listen on {} (in use, or not an address of this machine)", ports);
  mg_server_port bound[4] = {};
  if (mg_get_server_ports(context_, 4, bound) > 0) port_ = bound[0].port;
  mg_set_request_handler(context_, "/", &WebServer::OnRequest, this);
  mg_set_websocket_handler(context_, "/game", &WebServer::OnConnect, &WebServer::OnReady, &WebServer::OnData,
                           &WebServer::OnClose, this);
  running_ = true;
  loop_ = std::thread([this] { Loop(); });
  return {};
}

void WebServer::Stop() {
  if (stopped_ || !context_) return;
  stopped_ = true;
  running_ = false;
  if (loop_.joinable()) loop_.join();  // the loop saves every game as it ends
  mg_stop(context_);
  context_ = nullptr;
  mg_exit_library();
  const ServerCounts c = Counts();
  Log(fmt::format("web: stopped; {} games saved, {} not saved", c.gamesSaved, c.gamesNotSaved));
}

int WebServer::Games() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(sessions_.size());
}

ServerCounts WebServer::Counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

int WebServer::OnRequest(mg_connection* conn, void* self) {
  auto& server = *static_cast<WebServer*>(self);
  const mg_request_info* info = mg_get_request_info(conn);
  const std::string_view method = info->request_method ? info->request_method : "";
  const std::string_view uri = info->local_uri ? info->local_uri : "";
  const PageFile* file = FindPageFile(uri);
  const char* host = mg_get_header(conn, "Host");
  if (!host || !HostIsAddress(host)) {
    mg_send_http_error(conn, 421, "%s", "Open the game by its address");
    return 421;
  }
  if (method != "GET" && method != "HEAD") {
    mg_send_http_error(conn, 405, "%s", "Only GET");
    return 405;
  }
  if (!file) {
    mg_send_http_error(conn, 404, "%s", "Not found");
    return 404;
  }
  mg_printf(conn,
            "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %zu\r\nCache-Control: no-cache\r\n"
            "X-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
            "Content-Security-Policy: default-src 'self'; connect-src 'self'; style-src 'self' 'unsafe-inline'\r\n"
            "Connection: close\r\n\r\n",
            file->contentType.data(), file->body.size());
  if (method == "GET") mg_write(conn, file->body.data(), file->body.size());
  (void)server;
  return 200;
}

int WebServer::OnConnect(const mg_connection* conn, void* self) {
  auto& server = *static_cast<WebServer*>(self);
  const mg_request_info* info = mg_get_request_info(conn);
  const std::string peer = fmt::format("{}:{}", info->remote_addr, info->remote_port);
  const char* origin = mg_get_header(conn, "Origin");
  const char* host = mg_get_header(conn, "Host");
  std::string why;
  const std::string slot = SlotOf(info->query_string);
  if (!host || !HostIsAddress(host))
    why = fmt::format("Host \"{}\" is not an address", host ? host : "");
  else if (!origin || (std::string(origin) != std::string("http://") + host &&
                       std::string(origin) != std::string("https://") + host))
    why = fmt::format("Origin \"{}\" is not this server's page", origin ? origin : "");
  else if (!ValidSlot(slot))
    why = "no valid save slot (8 to 32 lower-case letters and digits)";
  if (why.empty()) {
    std::lock_guard lock(server.mutex_);
    if (!server.running_)
      why = "the server is stopping";
    else if (static_cast<int>(server.sessions_.size()) >= server.options_.maxGames)
      why = fmt::format("already {} games, the most this server runs", server.options_.maxGames);
    else if (server.slots_.count(slot))
      why = fmt::format("slot {} is already playing", slot);
    if (why.empty()) {
      auto session = std::make_shared<Session>();
      session->number = server.nextNumber_++;
      session->slot = slot;
      session->peer = peer;
      session->lastInput = Seconds();
      session->tokens = server.options_.maxMessagesPerSecond * 2.0;
      session->tokensAt = session->lastInput;
      server.sessions_.push_back(session);
      server.slots_.insert(slot);
      mg_set_user_connection_data(conn, session.get());
      return 0;
    }
  }
  {
    std::lock_guard lock(server.mutex_);
    ++server.counts_.refused;
  }
  server.Log(fmt::format("web: refused a game from {}: {}", peer, why));
  return 1;
}

void WebServer::OnReady(mg_connection* conn, void* self) {
  auto* session = static_cast<Session*>(mg_get_user_connection_data(conn));
  (void)self;
  if (!session) return;
  std::lock_guard lock(session->mutex);
  session->conn = conn;
  session->writer = std::thread([session] { session->Write(); });
}

int WebServer::OnData(mg_connection* conn, int bits, char* data, size_t length, void* self) {
  auto& server = *static_cast<WebServer*>(self);
  auto* session = static_cast<Session*>(mg_get_user_connection_data(conn));
  if (!session) return 0;
  const int opcode = bits & 0x0f;
  if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) return 0;
  if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG) return 1;
  std::string why;
  InputMessage message;
  if (!(bits & 0x80) || opcode == MG_WEBSOCKET_OPCODE_CONTINUATION)
    why = "a fragmented message";
  else if (opcode != MG_WEBSOCKET_OPCODE_BINARY)
    why = fmt::format("a message of type {} (only binary messages are read)", opcode);
  else if (length > server.options_.maxMessageBytes)
    why = fmt::format("a message of {} bytes, over the limit of {}", length, server.options_.maxMessageBytes);
  else
    why = DecodeInput(std::string_view(data, length), message);
  if (why.empty()) {
    std::lock_guard lock(session->mutex);
    const double now = Seconds();
    const double rate = server.options_.maxMessagesPerSecond;
    session->tokens = std::min(rate * 2, session->tokens + (now - session->tokensAt) * rate);
    session->tokensAt = now;
    if (session->tokens < 1)
      why = fmt::format("more than {} messages a second", server.options_.maxMessagesPerSecond);
    else if (session->inbox.size() >= 1024)
      why = "more messages than the game can take";
    else {
      session->tokens -= 1;
      session->inbox.push_back(message);
      session->lastInput = now;
      return 1;
    }
  }
  {
    std::lock_guard lock(server.mutex_);
    ++server.counts_.dropped;
  }
  server.Log(fmt::format("web: game {} from {} closed, it sent {}", session->number, session->peer,
                         why.starts_with("a ") || why.starts_with("more") ? why : "a malformed message: " + why));
  return 0;
}

void WebServer::OnClose(const mg_connection* conn, void* self) {
  auto& server = *static_cast<WebServer*>(self);
  auto* raw = static_cast<Session*>(mg_get_user_connection_data(conn));
  if (!raw) return;
  // Held here: the loop may let go of the session once it sees it closed.
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(server.mutex_);
    for (const auto& s : server.sessions_)
      if (s.get() == raw) session = s;
  }
  if (!session) return;
  {
    std::lock_guard lock(session->mutex);
    session->closed = true;
    session->conn = nullptr;
  }
  session->wake.notify_all();
  if (session->writer.joinable()) session->writer.join();
  // The loop saves the game and releases the slot; once the loop has stopped, nothing is left.
  if (!server.running_) {
    std::lock_guard lock(server.mutex_);
    server.slots_.erase(session->slot);
    std::erase(server.sessions_, session);
  }
}

void WebServer::EndSession(Session& session, const char* why) {
  if (session.ended) return;
  session.ended = true;
  if (!session.game) {
    Log(fmt::format("web: game {} (slot {}) ended ({}) before it started", session.number, session.slot, why));
    return;
  }
  const std::string problem = session.game->Quit();
  if (!session.game->SummaryLine().empty())
    Log(fmt::format("web: game {} {}; state hash {:016x}", session.number, session.game->SummaryLine(),
                    session.game->StateHash()));
  if (!session.game->RecordError().empty())
    Log(fmt::format("web: game {}'s recording is not whole: {}", session.number, session.game->RecordError()));
  session.game.reset();
  {
    std::lock_guard lock(mutex_);
    if (problem.empty())
      ++counts_.gamesSaved;
    else
      ++counts_.gamesNotSaved;
  }
  Log(fmt::format("web: game {} (slot {}) ended ({}): {}", session.number, session.slot, why,
                  problem.empty() ? "saved" : "not saved, " + problem));
}

// The first free "game-<slot>-<n>.jsonl" in the recordings' folder (loop thread only).
std::filesystem::path WebServer::RecordingPath(const std::string& slot) const {
  std::error_code ignored;
  for (int n = 1;; ++n) {
    std::filesystem::path path = options_.recordDir / fmt::format("game-{}-{}.jsonl", slot, n);
    if (!std::filesystem::exists(path, ignored)) return path;
  }
}

void WebServer::StepSession(Session& session, double now) {
  bool closed = false;
  {
    std::lock_guard lock(session.mutex);
    session.drained.swap(session.inbox);
    session.inbox.clear();
    closed = session.closed;
    if (!closed && session.closeReason.empty() && now - session.lastInput > options_.idleSeconds) {
      session.closeReason = "idle";
      closed = true;
      std::lock_guard countLock(mutex_);
      ++counts_.idleClosed;
    }
  }
  if (!session.game && !closed) {
    GameOptions game;
    game.content = options_.content;
    game.contentOption = options_.contentOption;
    game.slot = session.slot;
    if (options_.seed >= 0) {
      game.seed = options_.seed;
    } else {
      std::random_device device;
      game.seed = static_cast<int>(device() & 0x7fffffff);
    }
    if (!options_.recordDir.empty()) game.record = RecordingPath(session.slot);
    game.watch = options_.watch;
    game.log = options_.log;
    session.game = std::make_unique<WebGame>(game);
    if (!session.game->Errors().empty()) {
      Log(fmt::format("web: game {} could not load the content ({} errors)", session.number,
                      session.game->Errors().size()));
      session.game.reset();
      std::lock_guard lock(session.mutex);
      session.closeReason = "the game could not start";
      closed = true;
    } else {
      {
        std::lock_guard lock(mutex_);
        ++counts_.gamesStarted;
      }
      Log(fmt::format("web: game {} (slot {}) started for {}, seed {}{}", session.number, session.slot, session.peer,
                      game.seed, game.record.empty() ? "" : ", recorded in " + game.record.string()));
    }
  }
  if (session.game)
    for (const InputMessage& m : session.drained) session.game->Apply(m);
  session.drained.clear();
  if (closed) {
    EndSession(session, session.closeReason.empty() ? "disconnected" : session.closeReason.c_str());
    session.wake.notify_all();
    return;
  }
  if (!session.game) return;
  const bool wasStarted = session.game->Started();
  session.game->Step(1.0f / static_cast<float>(options_.frameRate));
  if (!wasStarted && session.game->Started() && !session.game->RecordError().empty())
    Log(fmt::format("web: game {} is not recorded: {}", session.number, session.game->RecordError()));
  {
    std::lock_guard lock(session.mutex);
    if (session.resync) {
      session.resync = false;
      session.game->Resync();
    }
  }
  session.game->Draw(session.frameBytes);
  {
    std::lock_guard lock(session.mutex);
    if (session.outboxBytes + session.frameBytes.size() > options_.maxQueuedFrameBytes) {
      // A slow reader: drop what it has not read; the next frame carries everything.
      session.outbox.clear();
      session.outboxBytes = 0;
      session.resync = true;
      return;
    }
    const size_t size = session.frameBytes.size();
    session.outboxBytes += size;
    session.outbox.emplace_back();
    session.outbox.back().swap(session.frameBytes);
    if (!session.spare.empty()) {
      session.frameBytes.swap(session.spare.back());
      session.spare.pop_back();
    }
    std::lock_guard countLock(mutex_);
    ++counts_.framesSent;
    counts_.bytesSent += static_cast<long long>(size);
  }
  session.wake.notify_all();
}

void WebServer::Loop() {
  const auto frame = std::chrono::nanoseconds(1'000'000'000LL / options_.frameRate);
  auto next = Clock::now();
  std::vector<std::shared_ptr<Session>> live;
  while (running_) {
    {
      std::lock_guard lock(mutex_);
      live = sessions_;
    }
    const double now = Seconds();
    for (const auto& session : live) {
      if (!session->ended) StepSession(*session, now);
      bool gone = false;
      {
        std::lock_guard lock(session->mutex);
        gone = session->ended && session->closed;
      }
      if (gone) {
        std::lock_guard lock(mutex_);
        std::erase(sessions_, session);
        slots_.erase(session->slot);
      }
    }
    live.clear();
    next += frame;
    const auto late = Clock::now() - next;
    if (late > frame * 5) next = Clock::now();  // far behind: carry on from now rather than race
    std::this_thread::sleep_until(next);
  }
  // Stopping: every game is saved, and its page told why it closes.
  {
    std::lock_guard lock(mutex_);
    live = sessions_;
  }
  for (const auto& session : live) {
    EndSession(*session, "server stopping");
    {
      std::lock_guard lock(session->mutex);
      if (session->closeReason.empty()) session->closeReason = "server stopping";
    }
    session->wake.notify_all();
  }
}

}  // namespace yg::web
