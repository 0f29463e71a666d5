/*
 * Turns a run's JSON into a checked text file and back, and looks after that file on disk. Encode
 * wraps the run in an envelope, and Decode tests the envelope field by field before it hands the
 * run out. Write and Read put these two on top of the atomic file helpers, with Read falling back
 * to the backup. The functions share no state, and problems travel back as text instead of
 * exceptions.
 */
#include "persistence/run_file.h"

#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/atomic_file.h"

namespace yg {

namespace {
constexpr std::string_view kFormat = "yggrun run";

// Hashes the compact dump, not the bytes on disk, so the indentation Encode adds does not matter.
// It relies on ordered_json keeping member order, which makes a parsed run dump to the same text
// again.
std::string CheckOf(const RunFile::Json& run) {
  const std::string text = run.dump(-1, ' ', false, RunFile::Json::error_handler_t::replace);
  uint64_t hash = 14695981039346656037ull;
  // The bytes must be unsigned: a negative char would be sign-extended and flip the hash's upper
  // bits. The multiplication wraps modulo 2^64, as unsigned arithmetic does.
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Padded to sixteen digits, so a hash of 255 gives "00000000000000ff".
  return fmt::format("{:016x}", hash);
}
}  // namespace

std::string RunFile::Encode(const Json& run) {
  Json file = Json::object();
  file["format"] = kFormat;
  file["version"] = kVersion;
  file["check"] = CheckOf(run);
  file["run"] = run;
  return file.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// `run` is assigned after the last check, so a failure leaves the caller's value as it was. The
// version is tested before the hash, so a file of another version is reported as that and not as
// damaged.
std::string RunFile::Decode(std::string_view bytes, Json& run) {
  Json file = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (file.is_discarded()) return "not JSON (cut short or damaged)";
  if (!file.is_object() || !file.contains("format") || file["format"] != kFormat) return "not a run file";
  if (!file.contains("version") || !file["version"].is_number_integer()) return "no version";
  // Compared as 64 bits: cut to 32 bits, 4294967297 would pass for version 1.
  if (file["version"].get<int64_t>() != kVersion)
    return fmt::format("version {} is not {}, the one this program reads", file["version"].dump(), kVersion);
  if (!file.contains("run") || !file["run"].is_object()) return "no run";
  if (!file.contains("check") || !file["check"].is_string() || file["check"].get<std::string>() != CheckOf(file["run"]))
    return "its check does not match its contents (changed or damaged)";
  run = std::move(file["run"]);
  return {};
}

std::string RunFile::Write(const std::filesystem::path& file, const Json& run, bool sync) {
  AtomicWriteOptions options;
  options.keepBackup = true;
  options.sync = sync;
  return WriteFileAtomically(file, Encode(run), options);
}

RunFile::ReadResult RunFile::Read(const std::filesystem::path& file) {
  ReadResult result;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return result;
  const auto tryRead = [](const std::filesystem::path& path, Json& run) {
    std::string bytes;
    if (std::string problem = ReadWholeFile(path, bytes); !problem.empty()) return problem;
    if (std::string problem = Decode(bytes, run); !problem.empty()) return path.string() + ": " + problem;
    return std::string();
  };
  std::string problem = tryRead(file, result.run);
  if (problem.empty()) {
    result.status = Status::Ok;
    return result;
  }
  result.problems.push_back(problem);
  std::string moveError;
  // Moved away before the backup is written back below; otherwise that write, which keeps the
  // previous version, would turn the damaged file into the new backup.
  result.setAside = MoveAside(file, moveError);
  if (result.setAside.empty()) result.problems.push_back("it could not be set aside: " + moveError);
  const std::filesystem::path backup = BackupPathOf(file);
  if (std::filesystem::exists(backup, ec)) {
    Json run;
    if (std::string backupProblem = tryRead(backup, run); backupProblem.empty()) {
      // The backup is the previous level's entry: the run goes on from there.
      result.run = std::move(run);
      // Ok can come with entries in `problems`; fromBackup tells this case from a clean first
      // read.
      result.status = Status::Ok;
      result.fromBackup = true;
      // Back in place, so that the run is found again until its next write.
      if (std::string writeProblem = Write(file, result.run); !writeProblem.empty()) result.problems.push_back(writeProblem);
      return result;
    } else {
      result.problems.push_back(backupProblem);
    }
  }
  result.status = Status::Damaged;
  return result;
}

// A path that does not exist is no error to std::filesystem::remove, and a failure on one path
// does not stop the others. Files set aside as corrupt stay.
std::string RunFile::Remove(const std::filesystem::path& file) {
  std::string problems;
  for (const std::filesystem::path& path : {file, BackupPathOf(file), TemporaryPathOf(file)}) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) problems += (problems.empty() ? "" : "; ") + fmt::format("{} could not be removed: {}", path.string(), ec.message());
  }
  return problems;
}

}  // namespace yg
