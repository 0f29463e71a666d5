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

  // Plays every seed; the records are in the order of `seeds`, with their machine figures.
  std::vector<RunRecord> Run(const std::vector<int>& seeds, const Progress& progress = nullptr) const;

 private:
  RunPoolOptions options_;
  Play play_;
};

}  // namespace yg::scenarios
