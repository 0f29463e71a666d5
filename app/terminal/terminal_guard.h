#pragma once
// TerminalGuard: the process-wide part of the terminal's lifecycle. While one is installed,
// SIGTERM, SIGHUP and SIGINT only note that the player's session must end (the front end
// then quits the game in order: pause and quit moments, the terminal restored), and a crash
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) restores the terminal's modes before the process
// dies with the same signal. One guard at a time.

#include <csignal>

namespace yg::terminal {

class TerminalGuard {
 public:
  // Saves the terminal's modes (when standard input is one) and installs the handlers.
  TerminalGuard();
  // Puts the previous handlers back.
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // The signal that asked to end the session, or 0.
  static int EndRequested();
  // Restores the saved modes and leaves the alternate screen, cursor shown, mouse off.
  // Async-signal-safe.
  static void RestoreTerminal();
};

}  // namespace yg::terminal
