#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "tests/app/terminal_test_kit.h"

namespace yg::terminal {
namespace {

using ::testing::HasSubstr;

std::filesystem::path Yggrun() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "yggrun"; }

// Runs a shell command; returns its standard output and sets `status` to its exit code.
std::string Shell(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int raw = pclose(pipe);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return out;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

class TmuxSession {
 public:
  TmuxSession() : socket_("yg-pty-" + std::to_string(getpid())) {}
  ~TmuxSession() { Shell(Tmux("kill-server") + " 2>/dev/null"); }
  std::string Tmux(const std::string& args) const { return "tmux -L " + socket_ + " " + args; }
  std::string Screen() const { return Shell(Tmux("capture-pane -p")); }
  // Starts a detached session of `cols` x `rows` running `command`; a busy machine sometimes
  // loses a fresh server, so it tries a few times.
  bool Start(int cols, int rows, const std::string& command) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
      int status = 0;
      Shell(Tmux("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
                 Quote(command)) + " 2>/dev/null",
            &status);
      if (status == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return false;
  }
  // Waits up to `seconds` for the screen to show `text`.
  bool WaitFor(const std::string& text, int seconds = 5) const {
    for (int i = 0; i < seconds * 20; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string socket_;
};

// The real program in a real terminal: 100x30, the title, a run started, a stroke, then the
// session ends (Q, a signal asking to end, a crash); afterwards the terminal is back in its
// normal screen with the cursor shown.
TEST(TerminalPtyTest, PlayInATerminalStartsStrikesAndEndsWithTheTerminalRestored) {
  if (system("command -v tmux >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tmux is not installed (scripts/install-deps lists it as optional); the pseudo-terminal test is skipped";
  struct Case {
    const char* name;
    int signal;  // 0: Q, then Y
    const char* exit;
  };
  const Case cases[] = {{"Q", 0, "EXIT:0"},           {"SIGTERM", SIGTERM, "EXIT:143"}, {"SIGHUP", SIGHUP, "EXIT:129"},
                        {"SIGINT", SIGINT, "EXIT:130"}, {"crash", SIGSEGV, "EXIT:139"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("yg_pty_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path data = dir / "data";
    const std::filesystem::path exitFile = dir / "exit";
    const std::filesystem::path pidFile = dir / "pid";
    // The shell writes its id and becomes the program, so the id is the program's.
    const std::string play = "echo $$ > " + Quote(pidFile.string()) + "; exec " + Quote(Yggrun().string()) +
                             " play --content " + Quote(test::ScreensFolder()) + " --data-dir " + Quote(data.string());
    const std::string script = (dir / "run.sh").string();
    std::ofstream(script) << "sh -c '" << play << "' 2>" << (dir / "stderr").string() << "\necho EXIT:$? > "
                          << Quote(exitFile.string()) << "\nsleep 10\n";
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start(100, 30, "sh " + script)) << "tmux could not start a session";
    ASSERT_TRUE(tmux.WaitFor("YGGRUN")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), HasSubstr("1 Start run"));
    Shell(tmux.Tmux("send-keys 1"));
    ASSERT_TRUE(tmux.WaitFor("Merchant")) << tmux.Screen();
    Shell(tmux.Tmux("send-keys Right"));
    if (c.signal == 0) {
      Shell(tmux.Tmux("send-keys q"));
      ASSERT_TRUE(tmux.WaitFor("Quit Yggrun?")) << tmux.Screen();
      Shell(tmux.Tmux("send-keys y"));
    } else {
      const int pid = std::stoi(test::ReadFile(pidFile));
      ASSERT_GT(pid, 1);
      kill(pid, c.signal);
    }
    std::string exited;
    for (int i = 0; i < 100 && exited.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      exited = test::ReadFile(exitFile);
    }
    EXPECT_EQ(exited, std::string(c.exit) + "\n");
    // Main screen back and the cursor shown.
    EXPECT_EQ(Shell(tmux.Tmux("display -p '#{alternate_on} #{cursor_flag}'")), "0 1\n");
    if (c.signal == SIGSEGV) {
      EXPECT_THAT(test::ReadFile(dir / "stderr"), HasSubstr("the terminal was restored"));
    } else {
      EXPECT_THAT(tmux.Screen(), HasSubstr("yggrun play: left after"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(data));
    std::filesystem::remove_all(dir);
  }
}

// The game's own content at 100x30: the title, a run started, a stroke in its first battle, then
// Q; the terminal is restored and the auto-save has written the save into the data folder.
TEST(TerminalPtyTest, QuittingTheGameWritesTheSave) {
  if (system("command -v tmux >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tmux is not installed (scripts/install-deps lists it as optional); the pseudo-terminal test is skipped";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("yg_pty_save_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path data = dir / "data";
  const std::filesystem::path exitFile = dir / "exit";
  const std::string script = (dir / "run.sh").string();
  std::ofstream(script) << Quote(Yggrun().string()) << " play --seed 1 --data-dir " << Quote(data.string()) << " 2>"
                        << Quote((dir / "stderr").string()) << "\necho EXIT:$? > " << Quote(exitFile.string())
                        << "\nsleep 10\n";
  TmuxSession tmux;
  ASSERT_TRUE(tmux.Start(100, 30, "sh " + script)) << "tmux could not start a session";
  // The title, its Start pressed (it takes once the title has faded in), a stroke in the first
  // battle.
  ASSERT_TRUE(tmux.WaitFor("1 Start")) << tmux.Screen();
  for (int i = 0; i < 5 && !tmux.WaitFor("strike", 2); ++i) Shell(tmux.Tmux("send-keys 1"));
  ASSERT_TRUE(tmux.WaitFor("strike", 10)) << tmux.Screen();
  Shell(tmux.Tmux("send-keys Right"));
  Shell(tmux.Tmux("send-keys q"));
  ASSERT_TRUE(tmux.WaitFor("Quit Yggrun?")) << tmux.Screen();
  Shell(tmux.Tmux("send-keys y"));
  std::string exited;
  for (int i = 0; i < 100 && exited.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    exited = test::ReadFile(exitFile);
  }
  EXPECT_EQ(exited, "EXIT:0\n") << test::ReadFile(dir / "stderr");
  EXPECT_EQ(Shell(tmux.Tmux("display -p '#{alternate_on} #{cursor_flag}'")), "0 1\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "PlayerFile.sav")) << test::ReadFile(dir / "stderr");
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "PlayerPrefs.json"));
  std::filesystem::remove_all(dir);
}

// A run quit in the middle and taken up again in a new launch: the autopilot plays into the
// second level and the player quits there; the next launch's title offers the kept run, Continue
// takes it up, and the run stands on the same layer with the same gold (those of that level's
// entry, where it goes on from).
TEST(TerminalPtyTest, ARunQuitInTheMiddleIsContinuedOnTheSameLayerWithTheSameGold) {
  if (system("command -v tmux >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tmux is not installed (scripts/install-deps lists it as optional); the pseudo-terminal test is skipped";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("yg_pty_resume_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path data = dir / "data";
  const std::string show = Quote(Yggrun().string()) + " save show --data-dir " + Quote(data.string()) + " 2>/dev/null";
  const auto launch = [&](const std::string& options, const std::string& name) {
    const std::string script = (dir / (name + ".sh")).string();
    std::ofstream(script) << Quote(Yggrun().string()) << " play " << options << " --data-dir " << Quote(data.string())
                          << " 2>" << Quote((dir / (name + ".err")).string()) << "\necho EXIT:$? > "
                          << Quote((dir / (name + ".exit")).string()) << "\nsleep 10\n";
    return "sh " + script;
  };
  const auto quit = [&](TmuxSession& tmux, const std::string& name) {
    Shell(tmux.Tmux("send-keys q"));
    EXPECT_TRUE(tmux.WaitFor("Quit Yggrun?")) << tmux.Screen();
    Shell(tmux.Tmux("send-keys y"));
    std::string exited;
    for (int i = 0; i < 100 && exited.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      exited = test::ReadFile(dir / (name + ".exit"));
    }
    EXPECT_EQ(exited, "EXIT:0\n") << test::ReadFile(dir / (name + ".err"));
  };

  std::string kept;
  {
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start(100, 30, launch("--seed 3 --autopilot", "first"))) << "tmux could not start a session";
    // The run is kept at each level's entry: wait for the second level's.
    for (int i = 0; i < 600 && kept.find("run in progress: layer 1,") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      kept = Shell(show);
    }
    ASSERT_THAT(kept, HasSubstr("run in progress: layer 1,")) << tmux.Screen();
    quit(tmux, "first");
  }
  kept = Shell(show);
  const size_t at = kept.find("run in progress: layer ");
  ASSERT_NE(at, std::string::npos) << kept;
  int layer = -1, gold = -1;
  char character[32] = {};
  ASSERT_EQ(std::sscanf(kept.c_str() + at, "run in progress: layer %d, %31[^,], %d gold", &layer, character, &gold), 3)
      << kept;
  {
    TmuxSession tmux;
    ASSERT_TRUE(tmux.Start(100, 30, launch("", "second"))) << "tmux could not start a session";
    ASSERT_TRUE(tmux.WaitFor("1 Continue")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), HasSubstr("Layer " + std::to_string(layer) + " · " + character + " · " +
                                         std::to_string(gold) + " gold"));
    EXPECT_THAT(tmux.Screen(), HasSubstr("starts again from its entry"));
    // The HUD comes up, and shows the kept gold once the level is in.
    for (int i = 0; i < 5 && !tmux.WaitFor("HP", 2); ++i) Shell(tmux.Tmux("send-keys 1"));
    const std::regex hudGold("\\$ +" + std::to_string(gold) + "\\b");
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
      shown = std::regex_search(tmux.Screen(), hudGold);
      if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(shown) << tmux.Screen();
    quit(tmux, "second");
    EXPECT_THAT(tmux.Screen(), HasSubstr("layer " + std::to_string(layer) + ", " + std::to_string(gold) + " gold"));
  }
  std::filesystem::remove_all(dir);
}

TEST(TerminalPtyTest, PlayWithoutATerminalPointsToTheDemo) {
  int status = 0;
  const std::string out = Shell(Quote(Yggrun().string()) + " play </dev/null 2>&1", &status);
  EXPECT_EQ(status, 1);
  EXPECT_THAT(out, HasSubstr("needs a terminal"));
  EXPECT_THAT(out, HasSubstr("yggrun demo"));
}

}  // namespace
}  // namespace yg::terminal
