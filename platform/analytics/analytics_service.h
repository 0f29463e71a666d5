#pragma once
// A simulated analytics service: once started it records events as JSON lines in
// "analytics.jsonl" of the data folder. Nothing goes to the network.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace yg {

class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Whether the service starts with the application.
  void SetInitializeOnStartup(bool initialize) { initializeOnStartup_ = initialize; }
  bool InitializeOnStartup() const { return initializeOnStartup_; }
  // Starts recording into `folder` when it is set to start with the application.
  void Start(const std::filesystem::path& folder);
  bool Started() const { return !file_.empty(); }
  void Stop() { file_.clear(); }
  // Appends {"event": name, "time": seconds since the epoch, "data": data}. Returns an empty
  // string, or why the line could not be written; nothing is recorded before Start.
  std::string Record(const std::string& name, const nlohmann::json& data = nlohmann::json::object());

 private:
  bool initializeOnStartup_ = true;
  std::filesystem::path file_;
};

// The process's analytics service.
AnalyticsService& Analytics();

}  // namespace yg
