#pragma once
// Logging at information, warning and error level with a context object.

#include <string>
#include <string_view>
#include <vector>

namespace yg {

class Object;

// Log levels; the numbers are the ones authored content uses.
enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

std::string_view ToString(LogLevel level);

// One message as the sinks receive it. `context` is the context object's name.
struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;
};

// Receives every message written to a Logger it is attached to.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Fans messages out to its sinks. Sinks are not owned.
class Logger {
 public:
  void AddSink(LogSink* sink);
  void RemoveSink(LogSink* sink);

  void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
  void Info(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Info, message, context); }
  void Warning(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Warning, message, context); }
  void Error(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Error, message, context); }
  void Exception(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Exception, message, context); }

 private:
  std::vector<LogSink*> sinks_;
};

// Writes "[level] message (context)" lines to standard error.
class StderrSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
};

// Keeps every entry, for tests.
class CaptureSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  // True when an entry of `level` contains `text`.
  bool Contains(LogLevel level, std::string_view text) const;
  // Number of entries of `level`.
  int Count(LogLevel level) const;
  void Clear() { entries.clear(); }
  std::vector<LogEntry> entries;
};

// Attaches a sink for the lifetime of this guard.
class ScopedSink {
 public:
  ScopedSink(Logger& logger, LogSink& sink) : logger_(logger), sink_(sink) { logger_.AddSink(&sink_); }
  ~ScopedSink() { logger_.RemoveSink(&sink_); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  Logger& logger_;
  LogSink& sink_;
};

}  // namespace yg
