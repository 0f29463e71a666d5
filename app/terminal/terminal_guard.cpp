/*
 * Installs two sets of signal handlers and keeps the ones they replace. An end signal only sets a
 * flag that EndRequested reports, while a crash signal runs RestoreTerminal and is then raised
 * again. The saved modes and handlers sit in globals, so a second guard alive at the same time
 * would overwrite the first one's.
 */
#include "app/terminal/terminal_guard.h"

#include <termios.h>
#include <unistd.h>

#include <array>

namespace yg::terminal {

namespace {
// Process-wide by nature: signal handlers reach only these.
volatile std::sig_atomic_t gEndSignal = 0;
struct termios gSavedModes;
volatile std::sig_atomic_t gHaveModes = 0;

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Filled and read back in the same order, end signals first: entry 3 belongs to SIGSEGV.
struct sigaction gPrevious[kEndSignals.size() + kCrashSignals.size()];

void OnEnd(int signal) { gEndSignal = signal; }

void OnCrash(int signal) {
  TerminalGuard::RestoreTerminal();
  constexpr char kNote[] = "yggrun: crashed; the terminal was restored\n";
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, kNote, sizeof kNote - 1);
  // The signal stays blocked while its handler runs, so the one raised here takes effect, with the
  // default action, once the handler returns.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
}  // namespace

TerminalGuard::TerminalGuard() {
  gEndSignal = 0;
  if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &gSavedModes) == 0) gHaveModes = 1;
  size_t i = 0;
  for (int s : kEndSignals) {
    struct sigaction a {};
    a.sa_handler = OnEnd;
    sigemptyset(&a.sa_mask);
    sigaction(s, &a, &gPrevious[i++]);
  }
  for (int s : kCrashSignals) {
    struct sigaction a {};
    a.sa_handler = OnCrash;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESETHAND;
    sigaction(s, &a, &gPrevious[i++]);
  }
}

TerminalGuard::~TerminalGuard() {
  size_t i = 0;
  for (int s : kEndSignals) sigaction(s, &gPrevious[i++], nullptr);
  for (int s : kCrashSignals) sigaction(s, &gPrevious[i++], nullptr);
  gHaveModes = 0;
}

int TerminalGuard::EndRequested() { return gEndSignal; }

void TerminalGuard::RestoreTerminal() {
  // Mouse reports off, attributes reset, cursor shown, main screen back.
  constexpr char kReset[] = "\033[?1002l\033[?1000l\033[?1006l\033[0m\033[?25h\033[?1049l";
  if (isatty(STDOUT_FILENO)) {
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
  }
  if (gHaveModes) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
}

}  // namespace yg::terminal
