/*
 * Serves the browser page over HTTP and plays one game per WebSocket connection, split over four
 * threads: one for sockets, one for registered routes, one that makes games (the starter) and one
 * that steps and draws them (the loop). An upgrade at /game passes Admit, which registers a
 * Session and queues it for MakeGame. From then on input goes through the session's inbox to
 * StepSession, and frames come back through its outbox to Pump. Each session has a mutex for what
 * its threads share, and mutex_ guards the server's tables. Stop ends the threads in an order that
 * lets games be saved before the network goes.
 */
#include "app/web/web_server.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "app/web/message_codec.h"
#include "app/web/page_files.h"
#include "app/web/web_game.h"

namespace yg::web {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

// Counts from the steady clock's own start, so only differences between two readings mean
// anything. The times kept in sessions and address records come from here and must not be mixed
// with wall-clock time.
double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// A page's save slot: 8 to 32 lower-case letters and digits (it names a folder).
bool ValidSlot(std::string_view slot) {
  // The slot becomes part of folder and file names, here and in WebGame. With no dot or slash it
  // can't lead out of its folder, and with one letter case two slots never meet in one folder on a
  // file system that ignores case.
  if (slot.size() < 8 || slot.size() > 32) return false;
  for (char c : slot)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The value of "<name>=" in a query ("slot=abc&x=1"), as sent.
std::string QueryValue(std::string_view query, std::string_view name) {
  // For "a=1&slot=abc" and "slot", the first round drops "a=1&" and the second returns "abc". The
  // first match wins; a missing name and an empty value both give an empty string, and nothing is
  // percent-decoded.
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    if (part.size() > name.size() && part.starts_with(name) && part[name.size()] == '=')
      return std::string(part.substr(name.size() + 1));
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return {};
}
std::string SlotOf(std::string_view query) { return QueryValue(query, "slot"); }

// A player's secret for the daily board: 16 to 128 letters, digits, '-' and '_'.
bool ValidSecret(std::string_view secret) {
  if (secret.size() < 16 || secret.size() > 128) return false;
  for (char c : secret)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

// A board entry's number ("" or anything else: -1).
long long EntryNumber(const std::string& text) {
  // Eighteen digits at most reach stoll: the largest, 999999999999999999, fits a long long, so the
  // call can't throw. A sign, space or letter gives -1, which Admit takes as no entry.
  if (text.empty() || text.size() > 18) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return std::stoll(text);
}

bool IsAddress(const std::string& host) {
  unsigned char buffer[16];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// "192.168.1.5:8080", "[::1]:8080", "localhost:8080": an address or localhost, with a port or not.
bool HostIsAddress(std::string_view host) {
  // "[::1]:8080" has its closing bracket at 4, leaves ":8080" as the rest and tests "::1". The
  // port's digits are not looked at.
  std::string name(host);
  if (!name.empty() && name.front() == '[') {
    const size_t close = name.find(']');
    if (close == std::string::npos) return false;
    const std::string rest = name.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    name = name.substr(1, close - 1);
    return IsAddress(name);
  }
  // Cuts at the first colon, so "localhost:8080" tests "localhost", while an IPv6 address without
  // brackets, such as "::1", is cut to nothing and refused.
  if (const size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
  return name == "localhost" || IsAddress(name);
}

// What keeps a game from idling: the player's pointer and keys (not sizes, visibility or pings).
bool IsGameInput(const InputMessage& m) { return m.type == InputType::Pointer || m.type == InputType::Key; }

}  // namespace

// Named, not anonymous: the server's classes hold them.
namespace serving {

// Tells a connection that frames or a closing wait for it (from any thread).
class Waker {
 public:
  virtual ~Waker() = default;
  virtual void Wake() = 0;
};

// Room for one handler at a time, so that waking a connection every frame allocates nothing.
struct HandlerArena {
  alignas(std::max_align_t) unsigned char bytes[256];
  // Has no lock of its own: Socket posts one WakeHandler at a time, and Asio frees a handler's
  // memory before calling it, so the room is free again before wakePosted_ lets the next one be
  // posted.
  bool used = false;
};

// Lets Asio put a posted handler in the arena. The converting constructor is needed since Asio
// rebinds the allocator to its own operation type, which wraps the handler; each rebound copy
// shares the one arena.
template <typename T>
struct ArenaAllocator {
  using value_type = T;
  HandlerArena* arena;
  explicit ArenaAllocator(HandlerArena* a) noexcept : arena(a) {}
  template <typename U>
  ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena(other.arena) {}
  T* allocate(size_t n) {
    if (!arena->used && sizeof(T) * n <= sizeof arena->bytes) {
      arena->used = true;
      return reinterpret_cast<T*>(arena->bytes);
    }
    return static_cast<T*>(::operator new(sizeof(T) * n));
  }
  void deallocate(T* p, size_t) noexcept {
    if (reinterpret_cast<unsigned char*>(p) == arena->bytes) {
      arena->used = false;
      return;
    }
    ::operator delete(p);
  }
  template <typename U>
  bool operator==(const ArenaAllocator<U>& other) const noexcept {
    return arena == other.arena;
  }
};

}  // namespace serving

using serving::ArenaAllocator;
using serving::HandlerArena;
using serving::Waker;

// One page's game. The network thread fills the inbox and drains the outbox; the starter thread
// makes the game; the loop thread steps it.
class WebServer::Session {
 public:
  unsigned long long number = 0;
  std::string slot;
  std::string peer;
  std::string address;
  GameKind kind = GameKind::Own;
  std::string secret;         // a daily run's player
  long long watchId = -1;     // a replay's board entry

  // Guards the fields down to madeGame that change after Admit. mutex_ may be taken while this is
  // held, as StepSession does for its counts, but never the other way round, or two threads could
  // wait on each other.
  std::mutex mutex;
  std::vector<InputMessage> inbox;
  std::deque<std::string> outbox;
  std::vector<std::string> spare;  // buffers already sent, for the next frames
  size_t outboxBytes = 0;
  bool resync = false;
  bool closed = false;      // the connection is gone
  std::string closeReason;  // the server closes the connection with this reason
  double lastInput = 0;     // of game input
  // Message rate: a bucket of tokens refilled every second.
  double tokens = 0;
  double tokensAt = 0;
  // Weak, because the Socket already owns the session; a strong pointer back would keep both alive
  // for good.
  std::weak_ptr<Waker> waker;
  // Handed from the starter thread to the loop.
  bool made = false;  // the starter is done with it (a game, or none when it was gone or failed)
  std::unique_ptr<WebGame> madeGame;

  std::unique_ptr<WebGame> game;  // loop thread only
  bool ended = false;             // loop thread only: saved and released
  std::string frameBytes;         // loop thread only
  std::vector<InputMessage> drained;  // loop thread only

  // The pointer is copied under the lock but used and released outside it. It may turn out to be
  // the last owner of the Socket, whose destructor locks this same mutex. Before the handshake is
  // done there is no waker and the call does nothing; Socket::OnAccepted then pumps what has
  // gathered.
  void Wake() {
    std::shared_ptr<Waker> w;
    {
      std::lock_guard lock(mutex);
      w = waker.lock();
    }
    if (w) w->Wake();
  }
};

// The network thread: the listening socket and every connection, on one io context.
class WebServer::Network {
 public:
  explicit Network(WebServer& server) : server_(server), acceptor_(io_), retry_(io_) {}

  // Opens, binds and listens, each step running only when the one before left no error, so ec
  // holds the first failure for the message. Port 0 lets the system choose; `bound` then gets the
  // real port. Start has already checked the range, which the cast to 16 bits relies on.
  std::string Listen(const std::string& host, int port, int& bound) {
    beast::error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (ec) return fmt::format("--host {} is not an IPv4 or IPv6 address", host);
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    const std::string shown = address.is_v6() ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return fmt::format("cannot listen on {}: {}", shown, ec.message());
    bound = acceptor_.local_endpoint(ec).port();
    return {};
  }

  void Run() {
    // The first accept is queued before the thread starts, since run() returns at once when the
    // context has nothing to do.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }

  // Stops taking connections, gives the open games' connections a moment to close, then ends
  // every connection.
  void Stop(double closeSeconds) {
    // Posted, because the acceptor and the timer belong to the network thread while Stop is called
    // from another.
    net::post(io_, [this] {
      beast::error_code ignored;
      acceptor_.close(ignored);
      retry_.cancel();
    });
    // Half a second beyond the close time lets the cut-off timers in Socket::Close fire first.
    // With closeSeconds 2 the wait lasts about 2.5 s at most, and ends sooner once games_ falls to
    // 0.
    const double until = Seconds() + closeSeconds + 0.5;
    while (games_.load() > 0 && Seconds() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

  ~Network() {
    if (thread_.joinable()) {
      io_.stop();
      thread_.join();
    }
  }

 private:
  class Ticket;
  class Http;
  class Socket;

  void Accept() {
    acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
      // Stop closing the acceptor ends the pending accept with this error; returning without a new
      // one ends the chain.
      if (ec == net::error::operation_aborted) return;
      if (ec) {
        // Out of descriptors, most likely: try again shortly rather than spin.
        retry_.expires_after(std::chrono::milliseconds(50));
        retry_.async_wait([this](beast::error_code e) {
          if (!e) Accept();
        });
        return;
      }
      OnAccepted(std::move(socket));
      Accept();
    });
  }
  void OnAccepted(tcp::socket socket);

  WebServer& server_;
  // One thread runs this context, so the handlers of all connections run one after another and
  // their own fields need no lock. The 1 tells Asio so.
  net::io_context io_{1};
  tcp::acceptor acceptor_;
  net::steady_timer retry_;
  std::thread thread_;
  std::atomic<int> games_{0};  // game connections not yet finished
};

// An open connection counted against its address while it lives.
class WebServer::Network::Ticket {
 public:
  Ticket(WebServer& server, std::string address) : server_(&server), address_(std::move(address)) {}
  // The moved-from ticket loses its server, so the place is given back once. An upgrade moves the
  // ticket from Http to Socket, and the connection stays counted throughout.
  Ticket(Ticket&& other) noexcept : server_(std::exchange(other.server_, nullptr)), address_(std::move(other.address_)) {}
  Ticket& operator=(Ticket&&) = delete;
  ~Ticket() {
    if (server_) server_->GiveConnection(address_);
  }
  const std::string& Address() const { return address_; }

 private:
  WebServer* server_;
  std::string address_;
};

// A game's WebSocket connection.
class WebServer::Network::Socket : public Waker, public std::enable_shared_from_this<Socket> {
 public:
  Socket(Network& network, beast::tcp_stream stream, Ticket ticket, std::string peer,
         std::shared_ptr<Session> session, http::request<http::string_body> request)
      : network_(network),
        server_(network.server_),
        ws_(std::move(stream)),
        ticket_(std::move(ticket)),
        peer_(std::move(peer)),
        session_(std::move(session)),
        request_(std::move(request)),
        cut_(ws_.get_executor()) {
    ++network_.games_;
  }
  ~Socket() override {
    {
      std::lock_guard lock(session_->mutex);
      session_->closed = true;
    }
    --network_.games_;
  }

  void Start() {
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = Milliseconds(server_.options_.requestSeconds);
    timeout.idle_timeout = websocket::stream_base::none();  // idleness is the game's to judge
    timeout.keep_alive_pings = false;
    ws_.set_option(timeout);
    ws_.read_message_max(server_.options_.maxMessageBytes);
    ws_.auto_fragment(false);
    ws_.binary(true);
    ws_.async_accept(request_, [self = shared_from_this()](beast::error_code ec) { self->OnAccepted(ec); });
  }

  // From any thread: frames or a closing are waiting.
  void Wake() override {
    // Wakes that come before the posted handler has run fold into it: three frames queued
    // meanwhile cause one Pump, which goes on until the outbox is empty.
    if (wakePosted_.exchange(true)) return;
    net::post(ws_.get_executor(), WakeHandler{shared_from_this()});
  }

 private:
  struct WakeHandler {
    std::shared_ptr<Socket> self;
    using allocator_type = ArenaAllocator<WakeHandler>;
    allocator_type get_allocator() const noexcept { return allocator_type(&self->arena_); }
    void operator()() {
      // Cleared before Pump looks at the outbox. Cleared afterwards, a frame queued between the
      // look and the clearing would find the flag set, post nothing and wait for the next wake.
      self->wakePosted_ = false;
      self->Pump();
    }
  };

  void OnAccepted(beast::error_code ec) {
    if (ec) {
      Finish();
      return;
    }
    request_ = {};
    {
      std::lock_guard lock(session_->mutex);
      // Set only now, because nothing may be written before the handshake is over. Frames or a
      // close reason that came earlier had no one to wake; the Pump below picks them up.
      session_->waker = weak_from_this();
    }
    Read();
    Pump();
  }

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    if (ec) {
      // Only breaches of the protocol or of the size limit get a reason and are counted as
      // dropped. A normal close, a reset or the socket closed by Cut leaves it empty and just
      // finishes.
      std::string why;
      if (ec == websocket::error::message_too_big)
        why = fmt::format("a message over the limit of {} bytes", server_.options_.maxMessageBytes);
      else if (ec == websocket::error::bad_unmasked_frame)
        why = "an unmasked frame";
      else if (ec == websocket::error::bad_reserved_bits)
        why = "a frame with reserved bits set";
      else if (ec.category() == beast::error_code(websocket::error::closed).category() && ec != websocket::error::closed)
        why = "a frame against the protocol: " + ec.message();
      if (!why.empty()) server_.CountDropped(*session_, why);
      Finish();
      return;
    }
    std::string why;
    const auto data = buffer_.cdata();
    const std::string_view bytes(static_cast<const char*>(data.data()), data.size());
    if (!ws_.got_binary())
      why = "a text message (only binary messages are read)";
    else
      why = Receive(bytes);
    buffer_.consume(buffer_.size());
    if (!why.empty()) {
      server_.CountDropped(*session_, why);
      closeCode_ = websocket::close_code::policy_error;
      Close(why);
      return;
    }
    Read();
  }

  // Checks and queues one message; returns why the connection closes, or an empty string.
  std::string Receive(std::string_view bytes) {
    InputMessage message;
    if (std::string error = DecodeInput(bytes, message); !error.empty()) return "a malformed message: " + error;
    Session& s = *session_;
    std::lock_guard lock(s.mutex);
    const double now = Seconds();
    const double rate = server_.options_.maxMessagesPerSecond;
    // Each message costs one token and the bucket holds two seconds' worth. At 50 messages a
    // second it holds 100; a pause of half a second adds 25. A burst of 100 may pass at once, but
    // after it the pace has to stay at 50.
    s.tokens = std::min(rate * 2, s.tokens + (now - s.tokensAt) * rate);
    s.tokensAt = now;
    if (s.tokens < 1) return fmt::format("more than {} messages a second", server_.options_.maxMessagesPerSecond);
    if (s.inbox.size() >= 1024) return "more messages than the game can take";
    s.tokens -= 1;
    if (!s.closeReason.empty()) return {};  // closing: nothing more reaches the game
    s.inbox.push_back(message);
    if (IsGameInput(message)) s.lastInput = now;
    return {};
  }

  // Sends the next queued frame, or the closing the server asked for.
  void Pump() {
    // Beast allows one write at a time. While one runs this returns, and the write's handler calls
    // Pump again, so neither a frame nor a pending close is forgotten.
    if (writing_ || finished_) return;
    if (closing_) {
      SendClose();
      return;
    }
    std::string reason;
    {
      std::lock_guard lock(session_->mutex);
      Session& s = *session_;
      if (s.closeReason.empty() && !s.outbox.empty()) {
        writeBytes_.swap(s.outbox.front());
        s.outbox.pop_front();
        s.outboxBytes -= writeBytes_.size();
      } else {
        reason = s.closeReason;
      }
    }
    if (!reason.empty()) {
      Close(reason);
      return;
    }
    if (writeBytes_.empty()) return;
    writing_ = true;
    ws_.async_write(net::buffer(writeBytes_), [self = shared_from_this()](beast::error_code ec, size_t) {
      self->writing_ = false;
      if (ec) {
        self->Finish();
        return;
      }
      {
        // Hand the buffer back, so that frames reuse their storage.
        std::lock_guard lock(self->session_->mutex);
        if (self->session_->spare.size() < 4) {
          self->session_->spare.emplace_back();
          self->session_->spare.back().swap(self->writeBytes_);
        }
      }
      // A non-empty writeBytes_ means a frame to send, so with spare full an uncleared one would
      // go out a second time.
      self->writeBytes_.clear();
      self->Pump();
    });
  }

  // Sends a close message with `reason` once no frame is being written; a peer that does not
  // answer (or does not read) within the close time is cut off.
  void Close(const std::string& reason) {
    if (finished_ || closing_) return;
    closing_ = true;
    // A close message has room for 123 bytes of text after its code; 120 stays below that. The
    // session keeps the full reason.
    closeText_ = reason.substr(0, 120);
    {
      std::lock_guard lock(session_->mutex);
      if (session_->closeReason.empty()) session_->closeReason = reason;
    }
    cut_.expires_after(Milliseconds(server_.options_.closeSeconds));
    cut_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (!ec) self->Cut();
    });
    Pump();
  }

  void SendClose() {
    if (closeSent_) return;
    closeSent_ = true;
    ws_.async_close(websocket::close_reason(closeCode_, closeText_), [self = shared_from_this()](beast::error_code ec) {
      if (ec) self->Cut();
    });
  }

  void Cut() {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

  // The connection is over: the game sees it closed.
  void Finish() {
    // Both a failed read and a failed write may lead here, and the first one does the work.
    // StepSession sees `closed` and ends the game; cancelling the timer drops its hold on this
    // object.
    if (finished_) return;
    finished_ = true;
    {
      std::lock_guard lock(session_->mutex);
      session_->closed = true;
    }
    cut_.cancel();
    Cut();
  }

  Network& network_;
  WebServer& server_;
  websocket::stream<beast::tcp_stream> ws_;
  Ticket ticket_;
  std::string peer_;
  std::shared_ptr<Session> session_;
  http::request<http::string_body> request_;
  net::steady_timer cut_;
  beast::flat_buffer buffer_;
  std::string writeBytes_;
  HandlerArena arena_;
  std::atomic<bool> wakePosted_{false};
  websocket::close_code closeCode_ = websocket::close_code::normal;
  std::string closeText_;
  bool writing_ = false;
  bool closing_ = false;
  bool closeSent_ = false;
  bool finished_ = false;
};

// A connection reading one HTTP request: a page file, a route, or the upgrade to a game.
class WebServer::Network::Http : public std::enable_shared_from_this<Http> {
 public:
  Http(Network& network, tcp::socket socket, Ticket ticket, std::string peer)
      : network_(network), server_(network.server_), stream_(std::move(socket)), ticket_(std::move(ticket)),
        peer_(std::move(peer)) {}

  void Start() {
    const ServerOptions& o = server_.options_;
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(o.maxHeaderBytes));
    parser_->body_limit(o.maxBodyBytes);
    // The whole request, header and body, within the request time.
    stream_.expires_after(Milliseconds(o.requestSeconds));
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRequest(ec); });
  }

 private:
  void OnRequest(beast::error_code ec) {
    if (ec == http::error::body_limit) return Reply({413, "text/plain; charset=utf-8", "The body is too large"}, false);
    if (ec == http::error::header_limit)
      return Reply({431, "text/plain; charset=utf-8", "The request's header is too large"}, false);
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::operation_aborted ||
        ec == net::error::connection_reset)
      return;
    if (ec) return Reply({400, "text/plain; charset=utf-8", "Bad request"}, false);
    http::request<http::string_body> request = parser_->release();
    const std::string_view target(request.target().data(), request.target().size());
    const size_t question = target.find('?');
    HttpRequest r;
    r.method = std::string(request.method_string());
    r.path = std::string(target.substr(0, question));
    r.query = question == std::string_view::npos ? std::string() : std::string(target.substr(question + 1));
    r.peer = peer_;
    const size_t hosts = request.count(http::field::host);
    const std::string host = hosts ? std::string(request[http::field::host]) : std::string();
    if (websocket::is_upgrade(request)) return Upgrade(std::move(request), r, hosts, host);
    if (hosts != 1) return Reply({400, "text/plain; charset=utf-8", "One Host header is needed"}, false);
    if (!HostIsAddress(host)) return Reply({421, "text/plain; charset=utf-8", "Open the game by its address"}, false);
    r.body = std::move(request.body());
    const bool head = r.method == "HEAD";
    const HttpHandler* handler = server_.RouteOf(r);
    if (!handler) return Reply(server_.Answer(r), head);
    // A route may take its time: on the route thread, the answer brought back here.
    stream_.expires_never();
    const bool queued = server_.Defer([self = shared_from_this(), handler, r = std::move(r), head] {
      // Runs on the route thread, which must not touch the stream; the answer is posted back and
      // Reply runs on the network thread.
      HttpResponse answer = (*handler)(r);
      net::post(self->stream_.get_executor(),
                [self, answer = std::move(answer), head] { self->Reply(answer, head); });
    });
    if (!queued) Reply({503, "text/plain; charset=utf-8", "The server is busy; try again shortly"}, false);
  }

  void Upgrade(http::request<http::string_body> request, const HttpRequest& r, size_t hosts, const std::string& host) {
    std::shared_ptr<Session> session;
    const std::string origin(request[http::field::origin]);
    std::string why;
    if (r.path != "/game")
      why = fmt::format("a WebSocket is opened at /game only, not at {}", r.path.substr(0, 64));
    else if (hosts != 1)
      why = fmt::format("{} Host headers (one is needed)", hosts);
    why = server_.Admit(why, host, origin, r.query, ticket_.Address(), peer_, session);
    if (!why.empty()) {
      // The status hangs on how Admit words its refusal: "already 8 games ..." gives 503, a limit
      // that may clear, while "slot ... is already playing" gives 403. Rewording a message there
      // can change the status here.
      const bool busy = why.starts_with("already") || why.starts_with("more than") || why.starts_with("the server");
      return Reply({busy ? 503 : 403, "text/plain; charset=utf-8", why}, false);
    }
    stream_.expires_never();
    std::make_shared<Socket>(network_, std::move(stream_), std::move(ticket_), peer_, std::move(session),
                             std::move(request))
        ->Start();
  }

  void Reply(const HttpResponse& answer, bool head) {
    auto response = std::make_shared<http::response<http::string_body>>();
    response->result(static_cast<unsigned>(answer.status));
    response->version(11);
    response->set(http::field::content_type, answer.contentType);
    response->set(http::field::cache_control, "no-cache");
    response->set("X-Content-Type-Options", "nosniff");
    response->set("Referrer-Policy", "no-referrer");
    response->set("Content-Security-Policy",
                  "default-src 'self'; connect-src 'self'; style-src 'self' 'unsafe-inline'");
    response->keep_alive(false);
    response->body() = answer.body;
    // Sets Content-Length from the body, so it has to run before a HEAD answer's body is cleared.
    response->prepare_payload();
    if (head) response->body().clear();  // HEAD: the GET's header, with no body
    stream_.expires_after(Milliseconds(server_.options_.requestSeconds));
    http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code, size_t) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    });
  }

  Network& network_;
  WebServer& server_;
  beast::tcp_stream stream_;
  Ticket ticket_;
  std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
};

void WebServer::Network::OnAccepted(tcp::socket socket) {
  beast::error_code ec;
  const tcp::endpoint remote = socket.remote_endpoint(ec);
  if (ec) return;
  // A socket that takes both families shows an IPv4 peer in IPv6 form, with "::ffff:" in front.
  // Turned back into plain IPv4, the peer has one count however it connects.
  net::ip::address address = remote.address();
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    address = net::ip::make_address_v4(net::ip::v4_mapped, address.to_v6());
  const std::string text = address.to_string();
  if (!server_.TakeConnection(text)) return;  // the socket closes as it goes
  const std::string peer = address.is_v6() ? fmt::format("[{}]:{}", text, remote.port())
                                           : fmt::format("{}:{}", text, remote.port());
  std::make_shared<Http>(*this, std::move(socket), Ticket(server_, text), peer)->Start();
}

WebServer::WebServer(ServerOptions options) : options_(std::move(options)) {}

WebServer::~WebServer() { Stop(); }

// Has to be called before Start: the network thread reads routes_ without a lock, and the route
// thread works through a pointer to a handler, which would dangle if the list grew and moved.
void WebServer::Handle(std::string method, std::string path, HttpHandler handler) {
  routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

// The callback runs under logMutex_, one line at a time, so it must not log through the server
// again. TakeConnection also calls it with mutex_ held, which rules out asking for Games or Counts
// from it.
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
  network_ = std::make_unique<Network>(*this);
  if (std::string problem = network_->Listen(options_.host, options_.port, port_); !problem.empty()) {
    network_.reset();
    return problem;
  }
  // Both flags are up before the threads that test them exist, and connections are taken last, so
  // Admit finds a running server with a starter to serve it.
  running_ = true;
  starterRunning_ = true;
  loop_ = std::thread([this] { Loop(); });
  starter_ = std::thread([this] { StartGames(); });
  router_ = std::thread([this] { RunRoutes(); });
  network_->Run();
  return {};
}

void WebServer::Stop() {
  if (stopped_ || !network_) return;
  stopped_ = true;
  {
    // Changed under the lock so that the starter can't test it, find it true and miss the wake
    // before it sleeps. Admit reads it under the same lock, so no session is added afterwards.
    std::lock_guard lock(mutex_);
    running_ = false;
  }
  startWake_.notify_all();
  // The starter first: it finishes the games handed to it, then clears starterRunning_, which the
  // loop waits for before it saves the rest.
  if (starter_.joinable()) starter_.join();
  if (loop_.joinable()) loop_.join();  // the loop saves every game as it ends
  {
    std::lock_guard lock(routeMutex_);
    routesStopping_ = true;
  }
  routeWake_.notify_all();
  if (router_.joinable()) router_.join();  // after the route at work, if any
  // The network goes last among the threads, so that "server stopping" can still reach the pages.
  network_->Stop(options_.closeSeconds);
  // These closures hold connections whose sockets use the network's io context, so they have to go
  // before it.
  routeWork_.clear();  // what waited: its connections are gone
  network_.reset();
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

bool WebServer::TakeConnection(const std::string& address) {
  std::lock_guard lock(mutex_);
  AddressState& a = addresses_[address];
  if (a.connections < options_.maxConnectionsPerAddress) {
    ++a.connections;
    return true;
  }
  ++counts_.connectionsRefused;
  const double now = Seconds();
  if (now - a.refusalLogged >= 10) {
    a.refusalLogged = now;
    if (options_.log) {
      std::lock_guard logLock(logMutex_);
      options_.log(fmt::format("web: refused connections from {}: already {} open, the most one address keeps",
                               address, options_.maxConnectionsPerAddress));
    }
  }
  return false;
}

void WebServer::GiveConnection(const std::string& address) {
  std::lock_guard lock(mutex_);
  const auto it = addresses_.find(address);
  if (it == addresses_.end()) return;
  AddressState& a = it->second;
  --a.connections;
  const double now = Seconds();
  // The record outlives the last connection while a game runs or a start is under a minute old;
  // erased earlier, a reconnect would get a fresh count of new games.
  std::erase_if(a.starts, [&](double t) { return now - t > 60; });
  if (a.connections <= 0 && a.games <= 0 && a.starts.empty()) addresses_.erase(it);
}

const HttpHandler* WebServer::RouteOf(const HttpRequest& request) const {
  for (const Route& route : routes_)
    if (route.path == request.path && route.method == request.method) return &route.handler;
  return nullptr;
}

bool WebServer::Defer(std::function<void()> work) {
  {
    std::lock_guard lock(routeMutex_);
    // Sixteen may wait besides the one at work, which is already off the queue. False makes the
    // caller answer 503.
    if (routesStopping_ || routeWork_.size() >= 16) return false;
    routeWork_.push_back(std::move(work));
  }
  routeWake_.notify_one();
  return true;
}

// The route thread: one route's work at a time, until the server stops.
void WebServer::RunRoutes() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(routeMutex_);
      routeWake_.wait(lock, [&] { return routesStopping_ || !routeWork_.empty(); });
      if (routesStopping_) return;
      work = std::move(routeWork_.front());
      routeWork_.pop_front();
    }
    work();
  }
}

HttpResponse WebServer::Answer(const HttpRequest& request) const {
  // OnRequest comes here only after RouteOf found no handler for this path and method, so what
  // remains is a wrong method, a plain request for /game, or a page file. Knowing the path tells
  // 405 from 404.
  bool pathKnown = false;
  for (const Route& route : routes_) {
    if (route.path != request.path) continue;
    pathKnown = true;
    if (route.method == request.method) return route.handler(request);
  }
  if (pathKnown) return {405, "text/plain; charset=utf-8", "Method not allowed"};
  if (request.path == "/game") return {426, "text/plain; charset=utf-8", "A game is played over a WebSocket"};
  const PageFile* file = FindPageFile(request.path);
  if (!file) return {404, "text/plain; charset=utf-8", "Not found"};
  if (request.method != "GET" && request.method != "HEAD") return {405, "text/plain; charset=utf-8", "Only GET"};
  return {200, std::string(file->contentType), std::string(file->body)};
}

std::string WebServer::Admit(std::string why, const std::string& host, const std::string& origin,
                             const std::string& query, const std::string& address, const std::string& peer,
                             std::shared_ptr<Session>& session) {
  const std::string slot = SlotOf(query);
  if (!why.empty()) {
  } else if (!HostIsAddress(host)) {
    why = fmt::format("Host \"{}\" is not an address", host.substr(0, 64));
  } else if (origin != "http://" + host && origin != "https://" + host) {
    // The Origin has to repeat the Host, port included: with Host localhost:8080, a page from
    // localhost:9000 is refused, and so is a client that sends no Origin.
    why = fmt::format("Origin \"{}\" is not this server's page", origin.substr(0, 64));
  } else if (!ValidSlot(slot)) {
    why = "no valid save slot (8 to 32 lower-case letters and digits)";
  }
  GameKind kind = GameKind::Own;
  const std::string secret = QueryValue(query, "secret");
  const long long watchId = EntryNumber(QueryValue(query, "watch"));
  if (QueryValue(query, "daily") == "1") kind = GameKind::Daily;
  // Tested last, so a query with both "daily=1" and a "watch" value is a replay.
  if (!QueryValue(query, "watch").empty()) kind = GameKind::Watch;
  if (!why.empty()) {
  } else if (kind == GameKind::Daily && !options_.beginDaily) {
    why = "this server offers no daily run";
  } else if (kind == GameKind::Daily && !ValidSecret(secret)) {
    why = "a daily run needs the player's secret (16 to 128 letters, digits, '-' and '_')";
  } else if (kind == GameKind::Watch && (watchId < 0 || !options_.loadReplay)) {
    why = "no such run to replay";
  }
  if (why.empty()) {
    // The limits are tested and the session registered under one hold of the lock, so two requests
    // for the same slot, or for the last free place, can't both pass.
    std::lock_guard lock(mutex_);
    const double now = Seconds();
    AddressState& a = addresses_[address];
    // Starts older than a minute no longer count. With a limit of 3 and starts at 0, 20 and 50 s,
    // a request at 59 s is refused; at 61 s the first has dropped out and it passes.
    std::erase_if(a.starts, [&](double t) { return now - t > 60; });
    if (!running_)
      why = "the server is stopping";
    else if (static_cast<int>(sessions_.size()) >= options_.maxGames)
      why = fmt::format("already {} games, the most this server runs", options_.maxGames);
    else if (slots_.count(slot))
      why = fmt::format("slot {} is already playing", slot);
    else if (a.games >= options_.maxGamesPerAddress)
      why = fmt::format("already {} games from {}, the most one address plays", a.games, address);
    else if (static_cast<int>(a.starts.size()) >= options_.maxNewGamesPerAddressPerMinute)
      why = fmt::format("more than {} new games a minute from {}", options_.maxNewGamesPerAddressPerMinute, address);
    if (why.empty()) {
      session = std::make_shared<Session>();
      session->number = nextNumber_++;
      session->slot = slot;
      session->kind = kind;
      session->secret = secret;
      session->watchId = watchId;
      session->peer = peer;
      session->address = address;
      session->lastInput = now;
      session->tokens = options_.maxMessagesPerSecond * 2.0;
      session->tokensAt = now;
      sessions_.push_back(session);
      slots_.insert(slot);
      starting_.push_back({session, nullptr, {}});
      ++a.games;
      a.starts.push_back(now);
    } else {
      ++counts_.refused;
    }
  } else {
    std::lock_guard lock(mutex_);
    ++counts_.refused;
  }
  if (session) {
    startWake_.notify_all();
    return {};
  }
  Log(fmt::format("web: refused a game from {}: {}", peer, why));
  return why;
}

void WebServer::CountDropped(Session& session, const std::string& why) {
  {
    std::lock_guard lock(mutex_);
    ++counts_.dropped;
  }
  Log(fmt::format("web: game {} from {} closed, it sent {}", session.number, session.peer, why));
}

// The starter thread: makes each admitted game (its content, engine and save slot) and ends the
// games that never started. Once the server stops it ends what is left and leaves.
void WebServer::StartGames() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      startWake_.wait(lock, [&] { return !running_ || !starting_.empty(); });
      if (!running_) {
        // Games not yet made are dropped; their sessions stay listed and the loop ends them. Jobs
        // carrying a game are kept, as that game still has to be saved.
        std::erase_if(starting_, [](const Job& j) { return !j.ending; });
        if (starting_.empty()) {
          // Lowered under the lock that EndSession holds when it reads it, so a game is either
          // queued while the starter still looks or ended by the loop itself.
          starterRunning_ = false;
          lock.unlock();
          startWake_.notify_all();
          return;
        }
      }
      job = std::move(starting_.front());
      starting_.pop_front();
    }
    if (job.ending) {
      FinishGame(*job.session, std::move(job.ending), job.why);
      // The slot is freed before the page is told, so a page that reconnects at once on the
      // closing finds it free.
      ReleaseSlot(*job.session);
      job.session->Wake();
    } else {
      MakeGame(*job.session);
    }
  }
}

void WebServer::MakeGame(Session& session) {
  // A page may leave while its game waits to be made. The game is then skipped, but `made` is
  // still set at the end, without which the loop would never end the session.
  bool gone = false;
  {
    std::lock_guard lock(session.mutex);
    gone = session.closed || !session.closeReason.empty();
  }
  std::unique_ptr<WebGame> game;
  if (!gone) {
    GameOptions o;
    o.content = options_.content;
    o.contentOption = options_.contentOption;
    o.slot = session.slot;
    o.kind = session.kind;
    if (options_.seed >= 0) {
      o.seed = options_.seed;
    } else {
      std::random_device device;
      o.seed = static_cast<int>(device() & 0x7fffffff);
    }
    if (!options_.recordDir.empty()) o.record = RecordingPath(session.slot);
    o.watch = options_.watch;
    o.log = [this](const std::string& line) { Log(line); };  // one line at a time, as every other
    std::string refused;
    if (session.kind == GameKind::Daily) {
      DailyStart daily;
      refused = options_.beginDaily(session.slot, session.secret, daily);
      o.seed = daily.seed;
      o.day = daily.day;
      o.contentVersion = daily.contentVersion;
      o.record = daily.record;
      o.watch = false;  // the day's run plays the content its seed was made for
    } else if (session.kind == GameKind::Watch) {
      std::string text;
      refused = options_.loadReplay(session.watchId, text);
      if (refused.empty()) {
        std::istringstream in(text);
        if (!terminal::ReadRecording(in, "the recording", o.replay, refused)) refused = "the run's recording: " + refused;
      }
      o.record.clear();
      o.watch = false;
    }
    if (!refused.empty()) {
      Log(fmt::format("web: game {} (slot {}) refused: {}", session.number, session.slot, refused));
      std::lock_guard lock(session.mutex);
      session.closeReason = refused;
      session.madeGame = nullptr;
      session.made = true;
      return;
    }
    game = std::make_unique<WebGame>(o);
    if (!game->Errors().empty()) {
      Log(fmt::format("web: game {} could not load the content ({} errors)", session.number, game->Errors().size()));
      game.reset();
      std::lock_guard lock(session.mutex);
      session.closeReason = "the game could not start";
    } else {
      {
        std::lock_guard lock(mutex_);
        ++counts_.gamesStarted;
      }
      if (!game->PreferencesProblem().empty())
        Log(fmt::format("web: game {}'s preferences: {}", session.number, game->PreferencesProblem()));
      const char* kind = o.kind == GameKind::Daily ? " (the daily run)" : o.kind == GameKind::Watch ? " (a replay)" : "";
      Log(fmt::format("web: game {} (slot {}) started for {}{}, seed {}{}", session.number, session.slot, session.peer,
                      kind, o.seed, o.record.empty() ? "" : ", recorded in " + o.record.string()));
    }
  }
  // The game and the flag are set under one lock, so the loop can't see `made` without its game.
  std::lock_guard lock(session.mutex);
  session.madeGame = std::move(game);
  session.made = true;
}

// Ends a session once, on the loop thread. A game that never started goes to the starter, which
// saves it there and frees its slot later; others are finished before this returns. `here` is set
// while stopping, when the starter has left and everything is finished on the spot.
void WebServer::EndSession(Session& session, const char* why, bool here) {
  if (session.ended) return;
  session.ended = true;
  if (!session.game) {
    Log(fmt::format("web: game {} (slot {}) ended ({}) before it started", session.number, session.slot, why));
    ReleaseSlot(session);
    return;
  }
  if (!here && !session.game->Started()) {
    std::unique_lock lock(mutex_);
    // After the starter has left, a queued job would never be taken up, so the game is finished
    // here instead. The session's shared pointer goes into the job to keep it alive until then.
    if (starterRunning_) {
      std::shared_ptr<Session> shared;
      for (const auto& s : sessions_)
        if (s.get() == &session) shared = s;
      if (shared) {
        starting_.push_back({shared, std::move(session.game), why});
        lock.unlock();
        startWake_.notify_all();
        return;
      }
    }
  }
  FinishGame(session, std::move(session.game), why);
  ReleaseSlot(session);
}

void WebServer::FinishGame(Session& session, std::unique_ptr<WebGame> game, const std::string& why) {
  const std::string problem = game->Quit();
  if (!game->SummaryLine().empty())
    Log(fmt::format("web: game {} {}; state hash {:016x}", session.number, game->SummaryLine(), game->StateHash()));
  if (!game->RecordError().empty())
    Log(fmt::format("web: game {}'s recording is not whole: {}", session.number, game->RecordError()));
  // Destroyed before the slot is released. The destructor of a daily run or replay deletes its
  // folder under the slot, which a new game on that slot may be about to use.
  game.reset();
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

// The game is over: its slot, its place among the games and its address's count are free at
// once, whatever its connection still does.
void WebServer::ReleaseSlot(Session& session) {
  std::lock_guard lock(mutex_);
  slots_.erase(session.slot);
  std::erase_if(sessions_, [&](const std::shared_ptr<Session>& s) { return s.get() == &session; });
  // The connection may have gone first and already given back its place, so whichever of
  // ReleaseSlot and GiveConnection comes last removes the record, provided no recent start is
  // left.
  if (const auto it = addresses_.find(session.address); it != addresses_.end()) {
    --it->second.games;
    if (it->second.connections <= 0 && it->second.games <= 0 && it->second.starts.empty()) addresses_.erase(it);
  }
}

// The first free "game-<slot>-<n>.jsonl" in the recordings' folder (starter thread only).
std::filesystem::path WebServer::RecordingPath(const std::string& slot) const {
  std::error_code ignored;
  // The file isn't created here but when the game starts; until then the slot, held by one
  // session, keeps another game from picking the same number. With 1 and 2 taken the result ends
  // in -3.
  for (int n = 1;; ++n) {
    std::filesystem::path path = options_.recordDir / fmt::format("game-{}-{}.jsonl", slot, n);
    if (!std::filesystem::exists(path, ignored)) return path;
  }
}

void WebServer::StepSession(Session& session, double now) {
  bool closed = false;
  bool made = false;
  {
    std::lock_guard lock(session.mutex);
    if (session.made && !session.game) session.game = std::move(session.madeGame);
    made = session.made;
    // What the page sent while its game was being made waits for the game (its screen size first).
    if (made) {
      session.drained.swap(session.inbox);
      session.inbox.clear();
    }
    closed = session.closed || !session.closeReason.empty();
    // With idleSeconds 600 and the last input at 100 s, the first frame after 700 s closes the
    // game. A session still being made can't go idle.
    if (!closed && made && now - session.lastInput > options_.idleSeconds) {
      session.closeReason = "idle";
      closed = true;
      std::lock_guard countLock(mutex_);
      ++counts_.idleClosed;
    }
  }
  if (!made) return;  // the starter thread is still making it
  if (session.game)
    for (const InputMessage& m : session.drained) session.game->Apply(m);
  session.drained.clear();
  if (closed || !session.game) {
    std::string why;
    {
      std::lock_guard lock(session.mutex);
      why = session.closeReason.empty() ? "disconnected" : session.closeReason;
      if (session.closeReason.empty()) session.closeReason = "the game could not start";
    }
    EndSession(session, why.c_str());
    session.Wake();
    return;
  }
  const bool wasStarted = session.game->Started();
  // A fixed step, whatever time has really passed: at 50 frames a second it is 0.02 s. A loop that
  // fell behind catches up by running more steps, not longer ones.
  session.game->Step(1.0f / static_cast<float>(options_.frameRate));
  if (!wasStarted && session.game->Started() && !session.game->RecordError().empty())
    Log(fmt::format("web: game {} is not recorded: {}", session.number, session.game->RecordError()));
  if (session.game->TakeDailyFinished() && options_.dailyFinished)
    options_.dailyFinished(session.slot, session.game->RecordPath());
  // The page plays the daily run, or goes back to its own game, over a new connection: this one
  // closes saying which (its slot is free at once).
  const char* turn = session.game->DailyAsked() ? "daily run" : session.game->DailyOver() ? "daily run over" : nullptr;
  if (turn) {
    {
      std::lock_guard lock(session.mutex);
      session.closeReason = turn;
    }
    EndSession(session, turn);
    session.Wake();
    return;
  }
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
    // With a limit of 1000000 bytes, 900000 waiting and a new frame of 150000, all is dropped, the
    // new frame too. It couldn't be kept alone, as it may hold only changes since frames the page
    // will not get.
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
  session.Wake();
}

void WebServer::Loop() {
  // At 60 frames a second this is 16666666 ns; the division needs a frame rate above 0.
  const auto frame = std::chrono::nanoseconds(1'000'000'000LL / options_.frameRate);
  auto next = Clock::now();
  std::vector<std::shared_ptr<Session>> live;
  while (running_) {
    {
      // A copy, since stepping a session may lock mutex_ and remove it from sessions_. The copied
      // pointers also keep sessions alive through the round.
      std::lock_guard lock(mutex_);
      live = sessions_;
    }
    const double now = Seconds();
    for (const auto& session : live)
      if (!session->ended) StepSession(*session, now);
    live.clear();
    next += frame;
    const auto late = Clock::now() - next;
    // Deadlines follow one another without drift, so a late round is made up by shorter sleeps. At
    // 50 frames a second, a loop more than 100 ms past its next deadline gives up the missed
    // frames.
    if (late > frame * 5) next = Clock::now();  // far behind: carry on from now rather than race
    std::this_thread::sleep_until(next);
  }
  // Stopping: once the starter has made or ended what it had in hand, every game is saved, and
  // its page told why it closes.
  {
    std::unique_lock lock(mutex_);
    startWake_.wait(lock, [&] { return !starterRunning_; });
    live = sessions_;
  }
  for (const auto& session : live) {
    {
      std::lock_guard lock(session->mutex);
      // A game made just before the stop may not have been taken over by a step yet; it is picked
      // up here so that it is ended like the others.
      if (!session->game) session->game = std::move(session->madeGame);
      if (session->closeReason.empty()) session->closeReason = "server stopping";
    }
    EndSession(*session, "server stopping", true);
    session->Wake();
  }
}

}  // namespace yg::web
