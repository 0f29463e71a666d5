/*
 * Appends events as JSON lines to a file, with file_ doubling as the started flag: while it is
 * empty, Record writes nothing and returns the same empty string as on success.
 */
#include "platform/analytics/analytics_service.h"

#include <chrono>
#include <fstream>

namespace yg {

void AnalyticsService::Start(const std::filesystem::path& folder) {
  if (!initializeOnStartup_ || folder.empty()) return;
  file_ = folder / kFileName;
}

std::string AnalyticsService::Record(const std::string& name, const nlohmann::json& data) {
  if (file_.empty()) return {};
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const nlohmann::json line = {{"event", name}, {"time", now}, {"data", data}};
  std::ofstream out(file_, std::ios::app);
  // Invalid UTF-8 in an event is replaced rather than making dump throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.flush();
  // The flush comes first because a buffered write may fail only when it reaches the file.
  return out ? std::string() : "cannot write " + file_.string();
}

AnalyticsService& Analytics() {
  static AnalyticsService service;
  return service;
}

}  // namespace yg
