/*
 * Turns a RunRecord into a JSON object and back, so that a worker process can send it as text to
 * the pool that started it. The two functions mirror each other key by key: a field added to one
 * needs the same key and type in the other, or reading throws or the value is lost on the way.
 */
#include "app/scenarios/run_record.h"

#include <nlohmann/json.hpp>

namespace yg::scenarios {

namespace {
// These words are what RunRecordFromJson compares against, so both must change together.
const char* StatusName(RunRecord::Status status) {
  switch (status) {
    case RunRecord::Status::Crashed: return "crashed";
    case RunRecord::Status::TimedOut: return "timed out";
    case RunRecord::Status::Finished: break;
  }
  return "finished";
}
}  // namespace

nlohmann::json ToJson(const RunRecord& r) {
  // Made an array up front, so that a run without problems writes [] and not null.
  nlohmann::json problems = nlohmann::json::array();
  for (const RunProblem& p : r.problems) problems.push_back({{"level", p.level}, {"message", p.message}});
  return {{"seed", r.seed},         {"status", StatusName(r.status)},
          {"failure", r.failure},   {"won", r.won},
          {"died", r.died},         {"layer", r.layer},
          {"killer", r.killer},     {"damageBySource", r.damageBySource},
          {"goldEarned", r.goldEarned}, {"goldSpent", r.goldSpent},
          {"taken", r.taken},       {"enemiesKilled", r.enemiesKilled},
          {"frames", r.frames},     {"problems", problems},
          {"summary", r.summary},   {"wallSeconds", r.wallSeconds},
          {"cpuSeconds", r.cpuSeconds}, {"peakResidentKb", r.peakResidentKb}};
}

RunRecord RunRecordFromJson(const nlohmann::json& j) {
  RunRecord r;
  // at() throws on a missing key and get() on a wrong type; RunPool catches either and records the
  // run as crashed.
  r.seed = j.at("seed").get<int>();
  const std::string status = j.at("status").get<std::string>();
  // An unknown word reads as Finished, without an error.
  r.status = status == "crashed"     ? RunRecord::Status::Crashed
             : status == "timed out" ? RunRecord::Status::TimedOut
                                     : RunRecord::Status::Finished;
  r.failure = j.at("failure").get<std::string>();
  r.won = j.at("won").get<bool>();
  r.died = j.at("died").get<bool>();
  r.layer = j.at("layer").get<int>();
  r.killer = j.at("killer").get<std::string>();
  r.damageBySource = j.at("damageBySource").get<std::map<std::string, long>>();
  r.goldEarned = j.at("goldEarned").get<long>();
  r.goldSpent = j.at("goldSpent").get<long>();
  r.taken = j.at("taken").get<std::vector<std::string>>();
  r.enemiesKilled = j.at("enemiesKilled").get<int>();
  r.frames = j.at("frames").get<int>();
  // Appends in the order written, so the problems keep their sequence.
  for (const auto& p : j.at("problems"))
    r.problems.push_back({p.at("level").get<std::string>(), p.at("message").get<std::string>()});
  r.summary = j.at("summary").get<std::string>();
  r.wallSeconds = j.at("wallSeconds").get<double>();
  r.cpuSeconds = j.at("cpuSeconds").get<double>();
  r.peakResidentKb = j.at("peakResidentKb").get<long>();
  return r;
}

}  // namespace yg::scenarios
