/*
 * Writes each lifecycle call it receives as a "who.moment" line into a shared log, so tests can
 * compare the order of moments across objects.
 */
#pragma once
// A component that records the lifecycle moments it receives, for tests.

#include <string>
#include <vector>

#include "platform/engine.h"

namespace yg::test {

// The log is not owned by the recorders that write to it. It must outlive them, since being
// disabled or destroyed also adds lines.
struct MomentLog {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* moment) { lines.push_back(who + "." + moment); }
  void Clear() { lines.clear(); }
};

class Recorder : public Component {
 public:
  static constexpr std::string_view kKindName = "Recorder";
  explicit Recorder(MomentLog* log = nullptr, std::string tag = {}) : log_(log), tag_(std::move(tag)) {}
  Recorder(const Recorder&) = default;

  void OnCreated() override { Add("created"); }
  void OnEnabled() override { Add("enabled"); }
  void OnFirstRun() override { Add("firstRun"); }
  void OnFixedStep() override { Add("fixed"); }
  void OnFrame() override { Add("frame"); }
  void OnLateFrame() override { Add("late"); }
  void OnDisabled() override { Add("disabled"); }
  void OnDestroyed() override { Add("destroyed"); }
  void OnApplicationPause(bool paused) override { Add(paused ? "paused" : "resumed"); }
  void OnApplicationQuit() override { Add("quit"); }

 private:
  void Add(const char* moment) {
    // Without a log nothing is recorded. An empty tag falls back to the owner's name, looked up at
    // each moment.
    if (log_) log_->Add(tag_.empty() ? Owner().Name() : tag_, moment);
  }
  MomentLog* log_;
  std::string tag_;
};

}  // namespace yg::test
