#pragma once
// RunRecord: what one simulated run came to, as the simulator tallies it: its outcome, where
// and by whom the hero died, the damage taken by source, the gold earned and spent, what it
// took, its length, and every warning and error logged. Workers send it to the simulator as
// JSON; the machine figures (wall time, memory) are kept apart from the game's.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace yg::scenarios {

struct RunProblem {
  std::string level;  // "warning" or "error"
  std::string message;
};

struct RunRecord {
  enum class Status { Finished, Crashed, TimedOut };
  int seed = 0;
  Status status = Status::Finished;
  std::string failure;  // why a crashed or cut run did not finish
  bool won = false;     // the boss level's exit was taken
  bool died = false;    // the hero's health reached zero
  int layer = 0;        // the map layer of the player's node when the run stopped
  std::string killer;   // the kind of the enemy that dealt the last blow ("" when none)
  std::map<std::string, long> damageBySource;  // damage the hero took, by the kind of its source
  long goldEarned = 0;
  long goldSpent = 0;
  std::vector<std::string> taken;  // skills and items the run took
  int enemiesKilled = 0;
  int frames = 0;
  std::vector<RunProblem> problems;
  std::string summary;  // the run's summary line, as `yggrun demo --seed` prints it
  // Machine figures: differ from one play of the run to the next.
  double wallSeconds = 0;
  double cpuSeconds = 0;
  long peakResidentKb = 0;
};

nlohmann::json ToJson(const RunRecord& record);
// Throws nlohmann::json::exception on a record it cannot read.
RunRecord RunRecordFromJson(const nlohmann::json& json);

}  // namespace yg::scenarios
