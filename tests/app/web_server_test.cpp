#include "app/web/web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/web/message_codec.h"
#include "platform/app_info/app_info.h"

namespace yg::web {
namespace {

namespace fs = std::filesystem;

// A socket to the server from a loopback address of our choice (all of 127/8 is this machine,
// so a test can play many clients of different addresses).
int Connect(int port, const char* from = "127.0.0.1") {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from, &local.sin_addr);
  (void)!bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct ClientOptions {
  std::string origin;       // empty: the page's own
  const char* from = "127.0.0.1";
  std::string path = "/game";
  std::string headers;      // more header lines, each ending in \r\n
};

ClientOptions From(const char* address) {
  ClientOptions o;
  o.from = address;
  return o;
}
ClientOptions WithOrigin(std::string origin) {
  ClientOptions o;
  o.origin = std::move(origin);
  return o;
}
ClientOptions AtPath(std::string path) {
  ClientOptions o;
  o.path = std::move(path);
  return o;
}
ClientOptions WithHeaders(std::string headers) {
  ClientOptions o;
  o.headers = std::move(headers);
  return o;
}

// A bare WebSocket client over a socket, able to send what no browser would.
class RawClient {
 public:
  RawClient(int port, const std::string& slot, ClientOptions o = {}) {
    fd_ = Connect(port, o.from);
    if (fd_ < 0) return;
    const std::string host = "127.0.0.1:" + std::to_string(port);
    const std::string request = "GET " + o.path + "?slot=" + slot + " HTTP/1.1\r\nHost: " + host +
                                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
                                o.headers + "Origin: " + (o.origin.empty() ? "http://" + host : o.origin) +
                                "\r\n\r\n";
    SendRaw(request);
    char c;
    while (head_.find("\r\n\r\n") == std::string::npos && Read(&c, 1, 5000)) head_.push_back(c);
    upgraded_ = head_.starts_with("HTTP/1.1 101");
  }
  const std::string& Head() const { return head_; }
  ~RawClient() {
    if (fd_ >= 0) close(fd_);
  }
  bool Upgraded() const { return upgraded_; }
  void SendRaw(std::string_view bytes) { (void)!send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // A frame as a client sends it (masked unless told otherwise, `first` ORed into its first byte).
  void SendFrame(uint8_t opcode, std::string_view payload, bool fin = true, bool masked = true, uint8_t first = 0) {
    std::string frame;
    const char mask = masked ? '\x80' : 0;
    frame.push_back(static_cast<char>((fin ? 0x80 : 0) | opcode | first));
    if (payload.size() < 126) {
      frame.push_back(static_cast<char>(mask | payload.size()));
    } else {
      frame.push_back(static_cast<char>(mask | 126));
      frame.push_back(static_cast<char>(payload.size() >> 8));
      frame.push_back(static_cast<char>(payload.size() & 0xff));
    }
    if (masked) frame.append("\x01\x02\x03\x04", 4);
    for (size_t i = 0; i < payload.size(); ++i)
      frame.push_back(static_cast<char>(masked ? payload[i] ^ (1 + i % 4) : payload[i]));
    SendRaw(frame);
  }
  // The header of a binary frame announcing `length` bytes, and nothing of them.
  void AnnounceFrame(uint64_t length) {
    std::string frame = "\x82\xff";
    for (int shift = 56; shift >= 0; shift -= 8) frame.push_back(static_cast<char>(length >> shift));
    frame.append("\x01\x02\x03\x04", 4);
    SendRaw(frame);
  }
  void Send(const InputMessage& m) {
    std::string bytes;
    EncodeInput(m, bytes);
    SendFrame(2, bytes);
  }
  // The next server message's opcode and payload; opcode -1 when the connection ended.
  int Receive(std::string& payload, int timeoutMs = 3000) {
    uint8_t head[2];
    if (!Read(head, 2, timeoutMs)) return -1;
    uint64_t length = head[1] & 0x7f;
    if (length == 126) {
      uint8_t ext[2];
      if (!Read(ext, 2, timeoutMs)) return -1;
      length = (ext[0] << 8) | ext[1];
    } else if (length == 127) {
      uint8_t ext[8];
      if (!Read(ext, 8, timeoutMs)) return -1;
      length = 0;
      for (uint8_t b : ext) length = length << 8 | b;
    }
    payload.resize(length);
    if (length && !Read(payload.data(), length, timeoutMs)) return -1;
    return head[0] & 0x0f;
  }
  // True when the server closes the connection (a close message or the end of the stream).
  bool ClosedByServer() {
    std::string payload;
    for (int i = 0; i < 400; ++i) {
      const int opcode = Receive(payload);
      if (opcode == -1 || opcode == 8) return true;
    }
    return false;
  }
  // True when the stream ends (the socket closed by the server) within `ms`, whatever came before.
  bool Ends(int ms) {
    const double until = Now() + ms / 1000.0;
    char buffer[4096];
    while (Now() < until) {
      pollfd pfd{fd_, POLLIN, 0};
      if (poll(&pfd, 1, 50) <= 0) continue;
      if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
  }

 private:
  bool Read(void* out, size_t n, int timeoutMs) {
    auto* p = static_cast<char*>(out);
    while (n > 0) {
      pollfd pfd{fd_, POLLIN, 0};
      if (poll(&pfd, 1, timeoutMs) <= 0) return false;
      const ssize_t got = recv(fd_, p, n, 0);
      if (got <= 0) return false;
      p += got;
      n -= static_cast<size_t>(got);
    }
    return true;
  }
  int fd_ = -1;
  bool upgraded_ = false;
  std::string head_;
};

// One HTTP request on a fresh connection; the whole answer ("" when none came within 5 s).
std::string Fetch(int port, const std::string& request, const char* from = "127.0.0.1") {
  const int fd = Connect(port, from);
  if (fd < 0) return "";
  (void)!send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char buffer[16384];
  const double until = Now() + 5;
  while (Now() < until) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, 100) <= 0) continue;
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    answer.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return answer;
}

class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("yggrun-web-test-" + std::to_string(getpid()));
    fs::remove_all(data_);
    fs::create_directories(data_);
    Application().persistentDataPath = data_;
  }
  void TearDown() override {
    server_.reset();
    if (HasFailure() && getenv("YG_WEB_TEST_LOG"))
      for (const std::string& line : lines_) std::printf("%s\n", line.c_str());
    Application().persistentDataPath.clear();
    fs::remove_all(data_);
  }
  WebServer& Start(ServerOptions options = {}, const std::function<void(WebServer&)>& routes = {}) {
    options.host = "127.0.0.1";
    options.port = 0;
    options.content = YG_CONTENT_DIR;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(linesMutex_);
      lines_.push_back(line);
    };
    server_ = std::make_unique<WebServer>(options);
    if (routes) routes(*server_);
    EXPECT_EQ(server_->Start(), "");
    return *server_;
  }
  // True when a line holding `part` is logged within a while (the server logs as it goes).
  bool Logged(const std::string& part) {
    for (int i = 0; i < 100; ++i) {
      {
        std::lock_guard lock(linesMutex_);
        for (const std::string& line : lines_)
          if (line.find(part) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Frames received by `client` within a short while; decodes each.
  static int Frames(RawClient& client, int wanted) {
    std::string payload;
    int frames = 0;
    while (frames < wanted) {
      const int opcode = client.Receive(payload, 5000);
      if (opcode != 2) return frames;
      FrameMessage frame;
      EXPECT_EQ(DecodeFrame(payload, frame), "");
      ++frames;
    }
    return frames;
  }

  fs::path data_;
  std::unique_ptr<WebServer> server_;
  std::mutex linesMutex_;
  std::vector<std::string> lines_;
};

TEST_F(WebServerTest, AGameRunsAndIsSavedWhenThePageLeaves) {
  WebServer& server = Start();
  {
    RawClient page(server.Port(), "slotone1");
    ASSERT_TRUE(page.Upgraded());
    page.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
    page.Send({.type = InputType::Pointer, .phase = PointerPhase::Down, .pointerId = 0, .x = 100, .y = 400});
    page.Send({.type = InputType::Pointer, .phase = PointerPhase::Up, .pointerId = 0, .x = 300, .y = 400});
    EXPECT_EQ(Frames(page, 40), 40);
    // Hidden: saved at once, while the page is still connected.
    page.Send({.type = InputType::Visibility, .hidden = true});
    for (int i = 0; i < 200 && !fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"));
  }
  for (int i = 0; i < 200 && server.Games() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(server.Games(), 0);
  EXPECT_EQ(server.Counts().gamesSaved, 1);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"));
}

TEST_F(WebServerTest, APageKeepsItsOwnPreferences) {
  // One page plays in Norsk; another page, at the same time, keeps its own language (and so its
  // own energy, which the same store keeps), and both stay in their slots.
  const fs::path mine = data_ / "browser" / "prefsone1" / "PlayerPrefs.json";
  fs::create_directories(mine.parent_path());
  std::ofstream(mine) << R"({"version": 1, "entries": {"Language": {"string": "Norsk"}}})";
  WebServer& server = Start();
  {
    RawClient one(server.Port(), "prefsone1");
    RawClient two(server.Port(), "prefstwo2", From("127.0.0.2"));
    ASSERT_TRUE(one.Upgraded());
    ASSERT_TRUE(two.Upgraded());
    for (RawClient* page : {&one, &two}) page->Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
    EXPECT_EQ(Frames(one, 40), 40);
    EXPECT_EQ(Frames(two, 40), 40);
  }
  server.Stop();
  auto text = [](const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string other = text(data_ / "browser" / "prefstwo2" / "PlayerPrefs.json");
  EXPECT_NE(text(mine).find("Norsk"), std::string::npos);
  EXPECT_NE(other.find("\"English\""), std::string::npos) << other;
  EXPECT_EQ(other.find("Norsk"), std::string::npos) << other;
  EXPECT_FALSE(fs::exists(data_ / "PlayerPrefs.json"));
}

TEST_F(WebServerTest, AGameNotSavedSaysWhy) {
  // The save cannot be written: its temporary file's name is taken by a folder.
  fs::create_directories(data_ / "browser" / "fulldisk1" / "PlayerFile.sav.tmp" / "in-the-way");
  WebServer& server = Start();
  {
    RawClient page(server.Port(), "fulldisk1");
    ASSERT_TRUE(page.Upgraded());
    page.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
    EXPECT_EQ(Frames(page, 40), 40);
  }
  server.Stop();
  EXPECT_EQ(server.Counts().gamesNotSaved, 1);
  EXPECT_TRUE(Logged("not saved, errors while saving: "));
  EXPECT_FALSE(Logged("not saved, errors while saving\n"));
}

TEST_F(WebServerTest, IdleGamesFreeTheirSlotsAtOnceWhateverTheClientDoes) {
  ServerOptions options;
  // Long enough for the games to start under the sanitizers with the whole content.
  options.idleSeconds = 4;
  options.maxGames = 2;
  WebServer& server = Start(options);
  // One sends only pings, sizes and visibility (no game input); one never reads a byte.
  RawClient pinger(server.Port(), "pinger01");
  RawClient deaf(server.Port(), "deafpage", From("127.0.0.2"));
  ASSERT_TRUE(pinger.Upgraded());
  ASSERT_TRUE(deaf.Upgraded());
  std::atomic<bool> pinging{true};
  std::thread pings([&] {
    while (pinging) {
      pinger.SendFrame(9, "hi");
      pinger.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
      pinger.Send({.type = InputType::Visibility, .hidden = false});
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  const double start = Now();
  for (int i = 0; i < 400 && server.Games() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  const double closedAfter = Now() - start;
  // The slots are free although neither client has answered the closing.
  EXPECT_EQ(server.Games(), 0);
  RawClient next(server.Port(), "nextpage", From("127.0.0.3"));
  EXPECT_TRUE(next.Upgraded());
  pinging = false;
  pings.join();
  EXPECT_EQ(server.Counts().idleClosed, 2);
  EXPECT_LT(closedAfter, 4 + 3.0);
  EXPECT_TRUE(pinger.ClosedByServer());
  EXPECT_TRUE(deaf.Ends(4000));  // cut off after the close time, as it never answered
  EXPECT_EQ(server.Counts().gamesSaved, 2);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "deafpage" / "PlayerFile.sav"));
}

TEST_F(WebServerTest, RefusesUpgradesThatAreNotItsOwnAndGamesOverTheCaps) {
  ServerOptions options;
  options.maxGames = 3;
  options.maxGamesPerAddress = 2;
  options.maxNewGamesPerAddressPerMinute = 3;
  WebServer& server = Start(options);
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n";
  struct Case {
    const char* slot;
    ClientOptions options;
    const char* logged;
  };
  const Case cases[] = {
      {"slotone1", WithOrigin("http://evil.example"), "Origin \"http://evil.example\" is not this server's page"},
      {"../../etc", {}, "no valid save slot"},
      {"short", {}, "no valid save slot"},
      {"slotone1", AtPath("/"), "a WebSocket is opened at /game only, not at /"},
      {"slotone1", AtPath("/game2"), "a WebSocket is opened at /game only, not at /game2"},
      {"slotone1", WithHeaders("Host: 10.0.0.1\r\n"), "2 Host headers (one is needed)"},
      // The daily run and the replays of a board, on a server without one.
      {"slotone1&daily=1", {}, "this server offers no daily run"},
      {"slotone1&watch=12", {}, "no such run to replay"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(RawClient(server.Port(), c.slot, c.options).Upgraded()) << c.logged;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  // Plain requests too: one Host, an address.
  EXPECT_TRUE(Fetch(server.Port(), "GET / HTTP/1.1\r\n" + host + host + "\r\n").starts_with("HTTP/1.1 400"));
  EXPECT_TRUE(Fetch(server.Port(), "GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n").starts_with("HTTP/1.1 421"));
  EXPECT_TRUE(Fetch(server.Port(), "GET / HTTP/1.1\r\n" + host + "\r\n").starts_with("HTTP/1.1 200"));
  EXPECT_TRUE(Fetch(server.Port(), "GET /game HTTP/1.1\r\n" + host + "\r\n").starts_with("HTTP/1.1 426"));

  // Two games at once from one address; a third from another is played, a fourth is over the cap.
  {
    RawClient first(server.Port(), "slotone1");
    RawClient second(server.Port(), "slottwo2");
    ASSERT_TRUE(first.Upgraded());
    ASSERT_TRUE(second.Upgraded());
    EXPECT_FALSE(RawClient(server.Port(), "slotthree").Upgraded());
    EXPECT_TRUE(Logged("already 2 games from 127.0.0.1, the most one address plays"));
    EXPECT_FALSE(RawClient(server.Port(), "slotone1", From("127.0.0.2")).Upgraded());
    EXPECT_TRUE(Logged("slot slotone1 is already playing"));
    RawClient third(server.Port(), "slotfour", From("127.0.0.2"));
    EXPECT_TRUE(third.Upgraded());
    EXPECT_FALSE(RawClient(server.Port(), "slotfive", From("127.0.0.3")).Upgraded());
    EXPECT_TRUE(Logged("already 3 games, the most this server runs"));
  }
  for (int i = 0; i < 400 && server.Games() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // 127.0.0.1 has started two games this minute: one more, then no more for a while.
  EXPECT_TRUE(RawClient(server.Port(), "slotsix6").Upgraded());
  for (int i = 0; i < 400 && server.Games() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(RawClient(server.Port(), "slotseven").Upgraded());
  EXPECT_TRUE(Logged("more than 3 new games a minute from 127.0.0.1"));
}

TEST_F(WebServerTest, RoutesAnswerTheirMethodsWithinTheBodyLimit) {
  WebServer& server = Start({}, [](WebServer& s) {
    s.Handle("POST", "/echo", [](const HttpRequest& r) { return HttpResponse{201, "text/plain", "got " + r.body}; });
    s.Handle("GET", "/slow", [](const HttpRequest&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      return HttpResponse{200, "text/plain", "late"};
    });
  });
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n";
  auto post = [&](const std::string& path, const std::string& body) {
    return Fetch(server.Port(), "POST " + path + " HTTP/1.1\r\n" + host + "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body);
  };
  const std::string echoed = post("/echo", "seven");
  EXPECT_TRUE(echoed.starts_with("HTTP/1.1 201")) << echoed;
  EXPECT_TRUE(echoed.ends_with("\r\n\r\ngot seven")) << echoed;
  EXPECT_TRUE(Fetch(server.Port(), "GET /echo HTTP/1.1\r\n" + host + "\r\n").starts_with("HTTP/1.1 405"));
  EXPECT_TRUE(post("/", "x").starts_with("HTTP/1.1 405"));
  EXPECT_TRUE(post("/echo", std::string(20000, 'x')).starts_with("HTTP/1.1 413"));
  EXPECT_TRUE(Fetch(server.Port(), "GET / HTTP/1.1\r\n" + host + "X-Long: " + std::string(9000, 'x') + "\r\n\r\n")
                  .starts_with("HTTP/1.1 431"));
  // A route that takes its time (a replayed run, a database) holds up no page and no game.
  RawClient game(server.Port(), "routegame");
  ASSERT_TRUE(game.Upgraded());
  std::string slowAnswer;
  std::thread slow([&] { slowAnswer = Fetch(server.Port(), "GET /slow HTTP/1.1\r\n" + host + "\r\n"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double asked = Now();
  EXPECT_TRUE(Fetch(server.Port(), "GET / HTTP/1.1\r\n" + host + "\r\n").starts_with("HTTP/1.1 200"));
  EXPECT_EQ(Frames(game, 5), 5);
  EXPECT_LT(Now() - asked, 1.0);
  slow.join();
  EXPECT_TRUE(slowAnswer.ends_with("\r\n\r\nlate")) << slowAnswer;
  // HEAD: the page's header, without its body.
  const std::string head = Fetch(server.Port(), "HEAD / HTTP/1.1\r\n" + host + "\r\n");
  EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
  EXPECT_TRUE(head.ends_with("\r\n\r\n")) << head;
}

TEST_F(WebServerTest, BadMessagesCloseOnlyTheirConnection) {
  ServerOptions options;
  options.maxQueuedFrameBytes = 64 * 1024;
  WebServer& server = Start(options);
  RawClient keeper(server.Port(), "keeper11");
  ASSERT_TRUE(keeper.Upgraded());
  ASSERT_EQ(Frames(keeper, 3), 3);

  struct Case {
    const char* slot;
    std::function<void(RawClient&)> send;
    const char* logged;
  };
  const Case cases[] = {
      {"malformed1", [](RawClient& c) { c.SendFrame(2, std::string("\x01\x07\x00", 3)); },
       "it sent a malformed message: message type 1 of 3 bytes, expected 11"},
      {"oversized1", [](RawClient& c) { c.SendFrame(2, std::string(5000, '\x01')); },
       "a message over the limit of 64 bytes"},
      // A gibibyte announced: refused by its header, before a byte of it is read.
      {"announced1", [](RawClient& c) { c.AnnounceFrame(1ull << 30); }, "a message over the limit of 64 bytes"},
      {"textmsg001", [](RawClient& c) { c.SendFrame(1, "hello"); }, "only binary messages are read"},
      {"unmasked01", [](RawClient& c) { c.SendFrame(2, std::string("\x04\x00", 2), true, false); }, "an unmasked frame"},
      {"reserved01", [](RawClient& c) { c.SendFrame(2, std::string("\x04\x00", 2), true, true, 0x40); },
       "a frame with reserved bits set"},
      {"flooding01",
       [](RawClient& c) {
         for (int i = 0; i < 2000; ++i) c.Send({.type = InputType::Visibility, .hidden = false});
       },
       "more than 400 messages a second"},
  };
  int n = 0;
  for (const Case& c : cases) {
    {
      const std::string from = "127.0.1." + std::to_string(++n);
      RawClient client(server.Port(), c.slot, From(from.c_str()));
      ASSERT_TRUE(client.Upgraded()) << c.slot;
      const double sent = Now();
      c.send(client);
      EXPECT_TRUE(client.ClosedByServer()) << c.slot;
      EXPECT_LT(Now() - sent, 2.5) << c.slot;
    }
    // Logged as the connection ends.
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  // A hundred pages that come and go, and one that never reads.
  RawClient slow(server.Port(), "slowreader", From("127.0.2.1"));
  ASSERT_TRUE(slow.Upgraded());
  int upgraded = 0;
  for (int i = 0; i < 100; ++i) {
    const std::string from = "127.0.3." + std::to_string(1 + i);
    upgraded += RawClient(server.Port(), "brief" + std::to_string(1000 + i), From(from.c_str()))
                    .Upgraded();
  }
  EXPECT_GT(upgraded, 20);  // the rest were refused while the cap was reached
  EXPECT_EQ(Frames(keeper, 30), 30);
  for (int i = 0; i < 500 && server.Games() > 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(server.Games(), 2);  // the keeper and the slow reader
  RawClient later(server.Port(), "laterpage", From("127.0.2.2"));
  EXPECT_TRUE(later.Upgraded());
  server.Stop();
  EXPECT_EQ(server.Counts().gamesNotSaved, 0);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "keeper11" / "PlayerFile.sav"));
  EXPECT_TRUE(keeper.ClosedByServer());
}

// The gaps between the frames an honest page receives for `seconds`, in milliseconds, sorted.
std::vector<double> FrameGaps(RawClient& page, double seconds) {
  std::vector<double> gaps;
  std::string payload;
  double last = Now();
  const double until = last + seconds;
  while (Now() < until) {
    if (page.Receive(payload, 2000) != 2) break;
    const double now = Now();
    gaps.push_back((now - last) * 1000);
    last = now;
  }
  std::sort(gaps.begin(), gaps.end());
  return gaps;
}

double Percentile(const std::vector<double>& sorted, double p) {
  return sorted.empty() ? 1e9 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()))];
}

// Measured by the test's own client, printed for the record; the assertions sit far below the
// goals (30 frames a second, a 99th-percentile gap of 50 ms, a page and a first frame within a
// second) so that a loaded machine does not fail them.
TEST_F(WebServerTest, AnHonestGameKeepsItsFrameRateWhileAHundredClientsChurn) {
  WebServer& server = Start();
  RawClient honest(server.Port(), "honest01");
  ASSERT_TRUE(honest.Upgraded());
  honest.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
  ASSERT_EQ(Frames(honest, 40), 40);  // started and past its first scene
  std::atomic<bool> churning{true};
  std::atomic<int> opened{0};
  std::vector<std::thread> churners;
  for (int i = 0; i < 100; ++i)
    churners.emplace_back([&, i] {
      const std::string from = "127.0.4." + std::to_string(1 + i);
      for (int n = 0; churning; ++n) {
        RawClient c(server.Port(), "churn" + std::to_string(1000 * (i + 1) + n), From(from.c_str()));
        if (c.Upgraded()) {
          ++opened;
          std::string payload;
          c.Receive(payload, 200);
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
      }
    });
  const std::vector<double> gaps = FrameGaps(honest, 5);
  churning = false;
  for (std::thread& t : churners) t.join();
  const double fps = gaps.size() / 5.0;
  std::printf("[ figure ] an honest game under churn: %.1f frames a second, gaps p99 %.0f ms, worst %.0f ms; "
              "%d churned games opened, %d started\n",
              fps, Percentile(gaps, 0.99), gaps.empty() ? 0 : gaps.back(), opened.load(), server.Counts().gamesStarted);
  EXPECT_GT(fps, 15);
  EXPECT_LT(Percentile(gaps, 0.99), 250);
  EXPECT_GT(opened.load(), 100);
}

TEST_F(WebServerTest, SlowConnectionsDelayNoNewPlayer) {
  ServerOptions options;
  options.requestSeconds = 3;
  WebServer& server = Start(options);
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n";
  // A hundred connections that send their header a byte at a time, from fifty addresses.
  std::vector<int> slow;
  for (int i = 0; i < 100; ++i) {
    const std::string from = "127.0.5." + std::to_string(1 + i / 2);
    slow.push_back(Connect(server.Port(), from.c_str()));
    ASSERT_GE(slow.back(), 0);
    (void)!send(slow.back(), "GET / HTTP/1.1\r\nHo", 18, MSG_NOSIGNAL);
  }
  std::atomic<bool> dripping{true};
  std::thread drip([&] {
    while (dripping) {
      for (int fd : slow) (void)!send(fd, "s", 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  });
  double start = Now();
  const std::string page = Fetch(server.Port(), "GET / HTTP/1.1\r\n" + host + "\r\n");
  const double pageSeconds = Now() - start;
  start = Now();
  RawClient player(server.Port(), "newplayer");
  ASSERT_TRUE(player.Upgraded());
  player.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
  std::string payload;
  const int first = player.Receive(payload, 5000);
  const double firstFrameSeconds = Now() - start;
  std::printf("[ figure ] under 100 slow connections: the page in %.0f ms, a new game's first frame in %.0f ms\n",
              pageSeconds * 1000, firstFrameSeconds * 1000);
  EXPECT_TRUE(page.starts_with("HTTP/1.1 200"));
  EXPECT_EQ(first, 2);
  EXPECT_LT(pageSeconds, 3);
  EXPECT_LT(firstFrameSeconds, 3);
  // The header time is bounded: the slow connections are cut off once it is over.
  for (int i = 0; i < 500; ++i) {
    pollfd pfd{slow.front(), POLLIN, 0};
    char c;
    if (poll(&pfd, 1, 20) > 0 && recv(slow.front(), &c, 1, 0) <= 0) break;
  }
  EXPECT_LT(Now() - start, options.requestSeconds + 2);
  dripping = false;
  drip.join();
  for (int fd : slow) close(fd);
  // One address keeps no more than its share of connections open.
  std::vector<int> many;
  for (int i = 0; i < 30; ++i) many.push_back(Connect(server.Port(), "127.0.6.1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  int cut = 0;
  for (int fd : many) {
    pollfd pfd{fd, POLLIN, 0};
    char c;
    cut += poll(&pfd, 1, 0) > 0 && recv(fd, &c, 1, MSG_DONTWAIT) == 0;
    close(fd);
  }
  EXPECT_EQ(cut, 30 - ServerOptions{}.maxConnectionsPerAddress);
  EXPECT_TRUE(Logged("refused connections from 127.0.6.1: already 24 open"));
}

}  // namespace
}  // namespace yg::web
