/*
 * Runs a real WebServer on a loopback port and talks to it through a hand-written WebSocket
 * client, so that connections, limits and saving are tested over actual sockets. The fixture
 * points the application's data path at a temporary folder before the server starts and collects
 * the server's log lines behind a mutex. Tests then look at three things: what the client
 * receives, what the server counts and logs, and which save files appear. Since the server works
 * alongside the test, its effects are awaited by polling with an upper bound.
 */
#include "app/web/web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

// A bare WebSocket client over a socket, able to send what no browser would.
class RawClient {
 public:
  // Connects and performs the upgrade handshake at once; a failed connection or an answer other
  // than 101 leaves Upgraded() false. Without an origin it sends the server's own address, as the
  // server's page would.
  RawClient(int port, const std::string& slot, const std::string& origin = "") {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    const std::string host = "127.0.0.1:" + std::to_string(port);
    const std::string request = "GET /game?slot=" + slot + " HTTP/1.1\r\nHost: " + host +
                                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                                "Origin: " + (origin.empty() ? "http://" + host : origin) + "\r\n\r\n";
    SendRaw(request);
    std::string head;
    // Reads the answer byte by byte up to the blank line, because a larger read could swallow the
    // start of the first frame that follows it.
    char c;
    while (head.find("\r\n\r\n") == std::string::npos && Read(&c, 1, 3000)) head.push_back(c);
    upgraded_ = head.starts_with("HTTP/1.1 101");
  }
  ~RawClient() {
    if (fd_ >= 0) close(fd_);
  }
  bool Upgraded() const { return upgraded_; }
  // MSG_NOSIGNAL turns a write to a closed connection into an ignored error instead of a SIGPIPE
  // that would end the test program. The flooding case may go on sending after the server has hung
  // up.
  void SendRaw(std::string_view bytes) { (void)!send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // A masked frame as a client sends it; `length` may claim more than is sent.
  void SendFrame(uint8_t opcode, std::string_view payload, bool fin = true) {
    std::string frame;
    // The top bit marks the last fragment of a message; leaving it out makes the frame announce a
    // continuation.
    frame.push_back(static_cast<char>((fin ? 0x80 : 0) | opcode));
    if (payload.size() < 126) {
      frame.push_back(static_cast<char>(0x80 | payload.size()));
    } else {
      // 126 announces a 16-bit big-endian length: 5000 is sent as 0x13 0x88. The 64-bit form is
      // not written, so payloads must stay below 65536 bytes.
      frame.push_back(static_cast<char>(0x80 | 126));
      frame.push_back(static_cast<char>(payload.size() >> 8));
      frame.push_back(static_cast<char>(payload.size() & 0xff));
    }
    frame.append("\x01\x02\x03\x04", 4);
    // The mask byte 1 + i % 4 runs through 1, 2, 3, 4 and must match the key appended just above.
    for (size_t i = 0; i < payload.size(); ++i) frame.push_back(static_cast<char>(payload[i] ^ (1 + i % 4)));
    SendRaw(frame);
  }
  void Send(const InputMessage& m) {
    std::string bytes;
    EncodeInput(m, bytes);
    SendFrame(2, bytes);
  }
  // The next server message's opcode and payload; opcode -1 when the connection ended.
  int Receive(std::string& payload, int timeoutMs = 3000) {
    // Servers send frames unmasked, so the payload directly follows the length. Lengths up to 125
    // sit in the second byte; 126 and 127 announce 2 or 8 further bytes, highest first.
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
    // Drops the final-fragment flag and keeps the opcode: 1 text, 2 binary, 8 close.
    return head[0] & 0x0f;
  }
  // True when the server closes the connection (a close message or the end of the stream).
  bool ClosedByServer() {
    std::string payload;
    // Frames sent before the close are still in the stream and have to be read past first; the
    // bound keeps a server that goes on sending from holding the test forever.
    for (int i = 0; i < 200; ++i) {
      const int opcode = Receive(payload);
      if (opcode == -1 || opcode == 8) return true;
    }
    return false;
  }

 private:
  // Fills exactly n bytes, looping because recv may deliver fewer. False means the end of the
  // stream, an error, or timeoutMs without data; the timeout starts again for each wait.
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
};

class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = fs::temp_directory_path() / ("yggrun-web-test-" + std::to_string(getpid()));
    fs::remove_all(data_);
    fs::create_directories(data_);
    Application().persistentDataPath = data_;
  }
  void TearDown() override {
    // The server goes first: it can still write saves into the folder removed below, and its log
    // callback uses linesMutex_ and lines_, which are declared after server_ and would be
    // destroyed before it.
    server_.reset();
    Application().persistentDataPath.clear();
    fs::remove_all(data_);
  }
  // Overrides host, port, content and log, whatever the caller set; limits such as idleSeconds and
  // maxGames pass through.
  WebServer& Start(ServerOptions options = {}) {
    options.host = "127.0.0.1";
    // Port 0 lets the system choose a free port, so clients must ask the server's Port().
    options.port = 0;
    options.content = YG_CONTENT_DIR;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(linesMutex_);
      lines_.push_back(line);
    };
    server_ = std::make_unique<WebServer>(options);
    EXPECT_EQ(server_->Start(), "");
    return *server_;
  }
  bool Logged(const std::string& part) {
    std::lock_guard lock(linesMutex_);
    for (const std::string& line : lines_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Frames received by `client` within a short while; decodes each.
  static int Frames(RawClient& client, int wanted) {
    // Stops early at anything but a binary message, including a 5 second silence, so callers
    // compare the returned count with the wanted one.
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
    // Sent first because a game waits for the page's screen size before its run starts.
    page.Send({.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288});
    page.Send({.type = InputType::Pointer, .phase = PointerPhase::Down, .pointerId = 0, .x = 100, .y = 400});
    page.Send({.type = InputType::Pointer, .phase = PointerPhase::Up, .pointerId = 0, .x = 300, .y = 400});
    EXPECT_EQ(Frames(page, 10), 10);
    // Hidden: saved at once, while the page is still connected.
    page.Send({.type = InputType::Visibility, .hidden = true});
    // Waits at most 200 * 10 ms = 2 s for the save while the page object is still in scope, so
    // leaving cannot be what caused it.
    for (int i = 0; i < 200 && !fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"));
  }
  // The page's destructor closed the socket without a close message. The server notices on its own
  // time, so the count is given up to 4 s to fall to 0.
  for (int i = 0; i < 200 && server.Games() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(server.Games(), 0);
  EXPECT_EQ(server.Counts().gamesSaved, 1);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "slotone1" / "PlayerFile.sav"));
}

TEST_F(WebServerTest, AnIdleGameIsSavedAndClosed) {
  ServerOptions options;
  // Long enough for the game to start under the sanitizers with the whole content.
  options.idleSeconds = 4;
  WebServer& server = Start(options);
  RawClient page(server.Port(), "idlepage");
  ASSERT_TRUE(page.Upgraded());
  // The page sends no input at all, so what it receives until the close is the server's doing.
  EXPECT_TRUE(page.ClosedByServer());
  EXPECT_EQ(server.Counts().idleClosed, 1);
  EXPECT_EQ(server.Counts().gamesSaved, 1);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "idlepage" / "PlayerFile.sav"));
}

TEST_F(WebServerTest, RefusesForeignOriginsBadSlotsAndGamesOverTheCap) {
  ServerOptions options;
  options.maxGames = 1;
  WebServer& server = Start(options);
  // Each client here is a temporary, gone at the end of its statement. The slot names a folder
  // below "browser", and one with path separators would lead out of it.
  EXPECT_FALSE(RawClient(server.Port(), "slotone1", "http://evil.example").Upgraded());
  EXPECT_FALSE(RawClient(server.Port(), "../../etc").Upgraded());
  EXPECT_FALSE(RawClient(server.Port(), "short").Upgraded());
  // Stays in scope to hold the single place while the next client asks for one.
  RawClient first(server.Port(), "slotone1");
  ASSERT_TRUE(first.Upgraded());
  EXPECT_FALSE(RawClient(server.Port(), "slottwo2").Upgraded());
  EXPECT_TRUE(Logged("Origin \"http://evil.example\" is not this server's page"));
  EXPECT_TRUE(Logged("already 1 games, the most this server runs"));
  EXPECT_TRUE(Logged("no valid save slot"));
  // One foreign origin, two bad slots and one game over the cap make four.
  EXPECT_EQ(server.Counts().refused, 4);
}

TEST_F(WebServerTest, BadMessagesCloseOnlyTheirConnection) {
  ServerOptions options;
  options.maxQueuedFrameBytes = 64 * 1024;
  WebServer& server = Start(options);
  // Stays connected through the whole test; its frames at the end show that the other connections'
  // failures did not touch it.
  RawClient keeper(server.Port(), "keeper11");
  ASSERT_TRUE(keeper.Upgraded());
  ASSERT_EQ(Frames(keeper, 3), 3);

  struct Case {
    const char* slot;
    std::function<void(RawClient&)> send;
    const char* logged;
  };
  // Each case uses its own slot and breaks one rule: a pointer message of 3 bytes instead of 11,
  // 5000 bytes against a limit of 64, opcode 1 instead of 2, and a frame without the final flag.
  const Case cases[] = {
      {"malformed1", [](RawClient& c) { c.SendFrame(2, std::string("\x01\x07\x00", 3)); },
       "it sent a malformed message: message type 1 of 3 bytes, expected 11"},
      {"oversized1", [](RawClient& c) { c.SendFrame(2, std::string(5000, '\x01')); }, "bytes, over the limit of 64"},
      {"textmsg001", [](RawClient& c) { c.SendFrame(1, "hello"); }, "only binary messages are read"},
      {"fragment01", [](RawClient& c) { c.SendFrame(2, std::string("\x04", 1), false); }, "a fragmented message"},
      {"flooding01",
       [](RawClient& c) {
         // Each message is valid by itself, so only their rate can be refused: 2000 messages pass
         // 400 a second unless sending them takes 5 seconds or more.
         for (int i = 0; i < 2000; ++i) c.Send({.type = InputType::Visibility, .hidden = false});
       },
       "more than 400 messages a second"},
  };
  for (const Case& c : cases) {
    RawClient client(server.Port(), c.slot);
    ASSERT_TRUE(client.Upgraded()) << c.slot;
    c.send(client);
    EXPECT_TRUE(client.ClosedByServer()) << c.slot;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  // A hundred pages that come and go, and one that never reads.
  RawClient slow(server.Port(), "slowreader");
  ASSERT_TRUE(slow.Upgraded());
  int upgraded = 0;
  // Each client disconnects as soon as its result is added, but the server may still be ending its
  // game when the next one asks, so how many get in varies.
  for (int i = 0; i < 100; ++i) upgraded += RawClient(server.Port(), "brief" + std::to_string(1000 + i)).Upgraded();
  EXPECT_GT(upgraded, 20);  // the rest were refused while the cap was reached
  EXPECT_EQ(Frames(keeper, 30), 30);
  // Up to 10 s for the brief games to end. Only then is a place sure to be free for the later
  // page.
  for (int i = 0; i < 500 && server.Games() > 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(server.Games(), 2);  // the keeper and the slow reader
  RawClient later(server.Port(), "laterpage");
  EXPECT_TRUE(later.Upgraded());
  // Stop comes before the counters are read, so that games still running are included in the check
  // for unsaved ones.
  server.Stop();
  EXPECT_EQ(server.Counts().gamesNotSaved, 0);
  EXPECT_TRUE(fs::exists(data_ / "browser" / "keeper11" / "PlayerFile.sav"));
  EXPECT_TRUE(keeper.ClosedByServer());
}

}  // namespace
}  // namespace yg::web
