#pragma once
// RunPool: plays runs in worker processes, each run in a process of its own forked from this
// one, so that the engine's process-wide state (the global random generator, the shuffle
// generator) belongs to one run and a worker's memory starts fresh with every run. A run that
// crashes, or that is still going after the time limit (then killed), comes back as a record
// with its seed and what happened; the others go on. Records come back in the order of the
// seeds asked for, whatever the number of workers.

#include <functional>
#include <vector>

#include "app/scenarios/run_record.h"

namespace yg::scenarios {

struct RunPoolOptions {
  int jobs = 1;                 // worker processes at a time
  double timeLimitSeconds = 60;  // wall-clock seconds a run may take before it is killed
};

class RunPool {
 public:
  // Plays one seed inside a worker; whatever it throws counts as a crash.
  using Play = std::function<RunRecord(int seed)>;
  // Called in this process after each run comes back, with the runs done and the total.
  using Progress = std::function<void(int done, int total)>;

  RunPool(RunPoolOptions options, Play play);

  // Receives each record, with its machine figures, in the order of the seeds.
  using Take = std::function<void(RunRecord&& record)>;

  // Plays every seed, handing the records over in seed order as soon as the runs before them
  // are in; only the few that come back early are held, so this process stays small however
  // many runs there are (a worker forked from it starts from its size).
  void Run(const std::vector<int>& seeds, const Take& take, const Progress& progress = nullptr) const;
  // The same, gathering the records in the order of `seeds`.
  std::vector<RunRecord> Run(const std::vector<int>& seeds, const Progress& progress = nullptr) const;

 private:
  RunPoolOptions options_;
  Play play_;
};

}  // namespace yg::scenarios
