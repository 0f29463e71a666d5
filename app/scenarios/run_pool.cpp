/*
 * Forks one child per seed, up to the job limit at a time, and collects the JSON record each child
 * writes into its own pipe. Run alternates between filling free places and polling the pipes; a
 * child whose output has ended or whose time is up goes to finish, which reaps it and judges its
 * exit status and text together. Pipes are drained while the children still run, because a child
 * with a record larger than the pipe's buffer would otherwise block in its write.
 */
#include "app/scenarios/run_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace yg::scenarios {

namespace {

using PoolClock = std::chrono::steady_clock;

struct PoolWorker {
  pid_t pid = -1;
  // Read end of the child's pipe, held by the parent until finish closes it.
  int fd = -1;
  std::size_t index = 0;  // into the seeds
  PoolClock::time_point started;
  std::string output;
  bool killed = false;
};

// Writes all of `text` to `fd`; false when the reader went away.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    // A signal that interrupts the write before any byte went out is no failure, so the same rest
    // is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// In the child: plays, sends the record and leaves without running this process's exit work.
[[noreturn]] void RunChild(int fd, int seed, const RunPool::Play& play) {
  // Only code 0 makes the parent read the text. A std::exception still ends with 0 once its
  // Crashed record is sent; 3 means the write failed, 4 that something else was thrown.
  int code = 0;
  try {
    const RunRecord record = play(seed);
    code = WriteAll(fd, ToJson(record).dump()) ? 0 : 3;
  } catch (const std::exception& e) {
    RunRecord failed;
    failed.seed = seed;
    failed.status = RunRecord::Status::Crashed;
    failed.failure = std::string("exception: ") + e.what();
    code = WriteAll(fd, ToJson(failed).dump()) ? 0 : 3;
  } catch (...) {
    code = 4;
  }
  ::close(fd);
  // _exit skips the flushing of stdio, so what the run printed would be lost without this.
  std::fflush(nullptr);
  ::_exit(code);
}

std::string ExitText(int status) {
  if (WIFSIGNALED(status)) return fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  if (WIFEXITED(status)) return fmt::format("exited with code {} without a record", WEXITSTATUS(status));
  return "ended without a record";
}

}  // namespace

RunPool::RunPool(RunPoolOptions options, Play play) : options_(options), play_(std::move(play)) {
  // With no jobs allowed, Run would start no worker and loop forever.
  options_.jobs = std::max(1, options_.jobs);
}

std::vector<RunRecord> RunPool::Run(const std::vector<int>& seeds, const Progress& progress) const {
  std::vector<RunRecord> records;
  records.reserve(seeds.size());
  Run(seeds, [&records](RunRecord&& record) { records.push_back(std::move(record)); }, progress);
  return records;
}

void RunPool::Run(const std::vector<int>& seeds, const Take& take, const Progress& progress) const {
  std::map<std::size_t, RunRecord> early;  // records of seeds whose predecessors are still out
  std::size_t delivered = 0;
  std::vector<PoolWorker> workers;
  std::size_t next = 0;
  int done = 0;
  const auto limit = std::chrono::duration<double>(options_.timeLimitSeconds);

  // Blocks until the child is gone, so it is called only after its output ended or it was killed.
  // wait4 also gives the resource usage of this one child.
  const auto finish = [&](PoolWorker& worker) {
    int status = 0;
    struct rusage usage {};
    while (::wait4(worker.pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    ::close(worker.fd);
    RunRecord record;
    const int seed = seeds[worker.index];
    bool parsed = false;
    if (!worker.killed && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      try {
        record = RunRecordFromJson(nlohmann::json::parse(worker.output));
        // A readable record for another seed is refused too, and is then reported as a crash.
        parsed = record.seed == seed;
      } catch (const std::exception&) {
        parsed = false;
      }
    }
    if (!parsed) {
      // Drops whatever a refused record had already filled in.
      record = RunRecord{};
      record.seed = seed;
      if (worker.killed) {
        record.status = RunRecord::Status::TimedOut;
        record.failure = fmt::format("still running after {:g} s; killed", options_.timeLimitSeconds);
      } else {
        record.status = RunRecord::Status::Crashed;
        record.failure = ExitText(status);
      }
    }
    // The parent's own measurements replace the machine figures the child sent.
    record.wallSeconds = std::chrono::duration<double>(PoolClock::now() - worker.started).count();
    record.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    record.peakResidentKb = usage.ru_maxrss;
    // Keyed by position, not by seed, so a seed asked for twice keeps both records.
    early.emplace(worker.index, std::move(record));
    // Hands over the unbroken stretch that starts at the next position due. If position 1 ends
    // first it waits here; when 0 comes in, both go out and delivered becomes 2.
    for (auto it = early.find(delivered); it != early.end(); it = early.find(delivered)) {
      take(std::move(it->second));
      early.erase(it);
      ++delivered;
    }
    ++done;
    if (progress) progress(done, static_cast<int>(seeds.size()));
  };

  while (next < seeds.size() || !workers.empty()) {
    while (next < seeds.size() && static_cast<int>(workers.size()) < options_.jobs) {
      int fds[2];
      if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
      std::fflush(nullptr);  // nothing buffered here is written twice by the child
      const pid_t pid = ::fork();
      if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
      if (pid == 0) {
        ::close(fds[0]);
        RunChild(fds[1], seeds[next], play_);
      }
      ::close(fds[1]);
      // The parent's copy of the write end is closed before the next fork, so no later child
      // inherits it and end of file arrives when this child is done.
      workers.push_back({pid, fds[0], next, PoolClock::now(), {}, false});
      ++next;
    }
    // Wait for output, an end, or the nearest time limit.
    std::vector<pollfd> polls;
    polls.reserve(workers.size());
    auto nearest = PoolClock::duration::max();
    const auto now = PoolClock::now();
    for (const PoolWorker& w : workers) {
      polls.push_back({w.fd, POLLIN, 0});
      nearest = std::min(nearest, std::chrono::duration_cast<PoolClock::duration>(w.started + limit - now));
    }
    // The added millisecond makes up for truncation: 2.4 ms left waits 3. An overdue worker gives
    // 0, as a negative timeout would make poll wait without limit, and 5 s is cut to 1000.
    const int timeout =
        static_cast<int>(std::clamp<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(nearest).count() + 1, 0, 1000));
    const int ready = ::poll(polls.data(), polls.size(), timeout);
    // An interrupted poll goes on to the loop below, which then skips the reads but still checks
    // the time limits.
    if (ready < 0 && errno != EINTR) throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    for (std::size_t i = 0; i < workers.size();) {
      PoolWorker& w = workers[i];
      bool ended = false;
      // polls[i] belongs to workers[i], so both lists must be erased together. A hang-up may leave
      // unread data, hence reading on until read returns 0.
      if (ready > 0 && (polls[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buffer[65536];
        const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
        if (n > 0) w.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) ended = true;
      }
      if (!ended && PoolClock::now() - w.started > limit) {
        ::kill(w.pid, SIGKILL);
        w.killed = true;
        ended = true;
      }
      if (ended) {
        // Must come before the erase, which invalidates w; i then stays, as the next worker has
        // moved into its place.
        finish(w);
        workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
        polls.erase(polls.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
}

}  // namespace yg::scenarios
