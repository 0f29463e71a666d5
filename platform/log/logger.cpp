/*
 * Builds one LogEntry per message and passes it to each attached sink in the order they were
 * added, before Write returns.
 */
#include "platform/log/logger.h"

#include <algorithm>
#include <cstdio>

#include "platform/object/object.h"

namespace yg {

// Each result is a string literal, so its data() ends in a null character, which StderrSink relies
// on for %s.
std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Assert: return "assert";
    case LogLevel::Warning: return "warning";
    case LogLevel::Info: return "info";
    case LogLevel::Exception: return "exception";
  }
  return "unknown";
}

void Logger::AddSink(LogSink* sink) {
  // Skipping duplicates keeps a message from reaching a sink twice.
  if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void Logger::RemoveSink(LogSink* sink) { std::erase(sinks_, sink); }

void Logger::Write(LogLevel level, std::string_view message, const Object* context) {
  if (sinks_.empty()) return;
  // Copies the message and the object's name, so a sink can keep the entry after both are gone.
  LogEntry entry{level, std::string(message), context ? context->Name() : std::string()};
  // A sink must not add or remove sinks from its Write, as that would invalidate this loop.
  for (LogSink* sink : sinks_) sink->Write(entry);
}

void StderrSink::Write(const LogEntry& entry) {
  if (entry.context.empty())
    std::fprintf(stderr, "[%s] %s\n", ToString(entry.level).data(), entry.message.c_str());
  else
    std::fprintf(stderr, "[%s] %s (%s)\n", ToString(entry.level).data(), entry.message.c_str(), entry.context.c_str());
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

int CaptureSink::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace yg
