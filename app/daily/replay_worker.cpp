/*
 * Plays recordings in processes forked from a worker that has loaded the content beforehand. Start
 * forks the worker and keeps one end of a socket pair; Replay sends a file path and a time limit
 * over it and reads back a status, the processor time and a text. For a request the worker forks a
 * replay, gathers its line through a pipe until it ends or the deadline passes, and answers. Both
 * ends must keep to the same order of strings, since nothing in a message says which one it is.
 * Closing the socket is what ends the worker.
 */
#include "app/daily/replay_worker.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/daily/run_verifier.h"
#include "app/scenarios/game_content.h"
#include "app/terminal/play_session.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"

namespace yg::daily {

namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// End of file gives false just as an error does, which is how either end learns that the other has
// gone.
bool ReadAll(int fd, void* data, size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A message: its length, then its bytes.
bool Send(int fd, const std::string& text) {
  // The length goes in the machine's own byte order, as both ends are forks of one process.
  const uint32_t size = static_cast<uint32_t>(text.size());
  return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}
bool Receive(int fd, std::string& text, uint32_t most = 1u << 24) {
  uint32_t size = 0;
  // A length over 16 MiB (1 << 24 bytes) is refused before any memory is set aside for it.
  if (!ReadAll(fd, &size, sizeof size) || size > most) return false;
  text.resize(size);
  return ReadAll(fd, text.data(), size);
}

double CpuSeconds(const rusage& r) {
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// In the replay's own process: plays the recording in the loaded engine and writes its line.
[[noreturn]] void PlayOne(Engine& engine, const std::string& contentErrors, const fs::path& file, int out) {
  // A fork does not inherit this setting, so the replay asks for it again although the worker
  // already has.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  terminal::PlayRecording recording;
  terminal::ReplayResult result;
  std::string error = contentErrors;
  const bool ok = error.empty() && terminal::LoadRecording(file, recording, error) &&
                  terminal::Replay(recording, result, error, &engine);
  const std::string line = ok ? ReplayLine(recording, result) : std::string();
  const bool written = ok && WriteAll(out, line.data(), line.size());
  // _exit skips the exit handlers and destructors copied from the worker. The exit code is all the
  // worker learns of a failure; error is not passed on.
  _exit(written ? 0 : 1);
}

// The worker: the content loaded once, then one forked replay a request, answered in turn.
[[noreturn]] void Serve(const fs::path& content, int socket) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  signal(SIGPIPE, SIG_IGN);
  // A replay keeps nothing: no data folder.
  Application().persistentDataPath.clear();
  Engine engine;
  std::string contentErrors;
  if (const ContentErrors errors = LoadGameContent(engine, content); !errors.empty())
    contentErrors = "the server's content has errors";
  for (;;) {
    std::string file, limitText;
    if (!Receive(socket, file) || !Receive(socket, limitText)) _exit(0);
    const double limit = std::stod(limitText);
    int pipeFds[2];
    std::string status = "error", text;
    double cpu = 0;
    if (pipe(pipeFds) != 0) {
      text = "cannot replay the run (no pipe)";
    } else if (const pid_t pid = fork(); pid < 0) {
      close(pipeFds[0]);
      close(pipeFds[1]);
      text = "cannot replay the run (no process)";
    } else if (pid == 0) {
      close(pipeFds[0]);
      close(socket);
      PlayOne(engine, contentErrors, file, pipeFds[1]);
    } else {
      // If the worker kept its write end open, read would not see the end of the output and a
      // finished replay would wait for the deadline.
      close(pipeFds[1]);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
      bool cut = false;
      char buffer[4096];
      for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
          cut = true;
          break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // A timeout or an interrupted poll goes round again, so that the deadline alone decides.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        // Past 1 MiB the output is still read but dropped, so that the replay does not block on a
        // full pipe.
        if (text.size() < (1u << 20)) text.append(buffer, static_cast<size_t>(n));
      }
      close(pipeFds[0]);
      if (cut) kill(pid, SIGKILL);
      int wstatus = 0;
      rusage usage{};
      while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
      }
      cpu = CpuSeconds(usage);
      if (cut) {
        // Replaces any partial output. A limit of 60 reads as 60.000000 here, having travelled
        // through std::to_string.
        text = "the replay took longer than " + limitText + " s";
      } else if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
        text = contentErrors.empty() ? "the recording does not replay on this server's content" : contentErrors;
      } else {
        status = "ok";
      }
    }
    if (!Send(socket, status) || !Send(socket, std::to_string(cpu)) || !Send(socket, text)) _exit(0);
  }
}

}  // namespace

std::string ReplayWorker::Start(const fs::path& content) {
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return "no socket for the replay worker";
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return "cannot start the replay worker";
  }
  if (pid == 0) {
    // With this copy left open, the worker would not see the end of file when the destructor
    // closes the other one.
    close(fds[0]);
    Serve(content, fds[1]);
  }
  close(fds[1]);
  socket_ = fds[0];
  pid_ = pid;
  return {};
}

ReplayWorker::~ReplayWorker() {
  if (socket_ >= 0) close(socket_);  // the worker reads its end and leaves
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

bool ReplayWorker::Replay(const fs::path& file, double limit, std::string& out, std::string& error) {
  // Held from the request to the last string of its answer, so that two callers' messages cannot
  // mix.
  std::lock_guard lock(mutex_);
  std::string status, cpu, text;
  if (socket_ < 0 || !Send(socket_, file.string()) || !Send(socket_, std::to_string(limit)) ||
      !Receive(socket_, status) || !Receive(socket_, cpu) || !Receive(socket_, text)) {
    error = "cannot replay the run (the replay worker is gone)";
    return false;
  }
  // Set before the status is looked at, so a failed replay's time counts too.
  lastCpu_ = std::stod(cpu);
  if (status != "ok") {
    error = text;
    return false;
  }
  out = std::move(text);
  return true;
}

}  // namespace yg::daily
