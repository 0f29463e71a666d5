#pragma once
// ReplayWorker: replays daily runs for the board without loading the content for each one. Start()
// forks a worker process (call it while this process has a single thread) that loads the content
// once into an engine that never runs; each replay is then played in a process forked from the
// worker, whose copy of that engine starts the run, so that no replay sees another's state and a
// crashing or endless one is only its own process (killed at the time limit). The worker and its
// replays end with this process.

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <string>

namespace yg::daily {

class ReplayWorker {
 public:
  ReplayWorker() = default;
  ~ReplayWorker();
  ReplayWorker(const ReplayWorker&) = delete;
  ReplayWorker& operator=(const ReplayWorker&) = delete;

  // Forks the worker for the content folder; an empty string, or why it could not (the content's
  // errors come back with the first replay).
  std::string Start(const std::filesystem::path& content);
  bool Running() const { return pid_ > 0; }
  // Replays the recording in `file` within `limit` seconds of real time: `yggrun replay --json`'s
  // line in `out`, or false with `error` set. One replay at a time (callers wait their turn).
  bool Replay(const std::filesystem::path& file, double limit, std::string& out, std::string& error);
  // The processor time (user and system) the last replay's process took, in seconds.
  double LastCpuSeconds() const { return lastCpu_; }
  pid_t Pid() const { return pid_; }

 private:
  std::mutex mutex_;
  int socket_ = -1;
  pid_t pid_ = -1;
  double lastCpu_ = 0;
};

}  // namespace yg::daily
