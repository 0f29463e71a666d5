#pragma once
// RunFile: the file that keeps a run in progress, beside the save file ("PlayerRun.sav").
//
// A file of its own rather than a key of the save: it is written at other moments (each level's
// entry, as well as on pause and quit), removed whole when the run ends, and a damaged run file
// then never costs the lasting progress, nor a damaged save the run.
//
// The file is JSON text: {"format": "yggrun run", "version": 1, "check": "<hex>", "run": {...}},
// "check" being the FNV-1a hash of the run's compact text, so a file changed on disk by anything
// but this program reads as damaged. It is replaced whole (a temporary file renamed over it, the
// previous version kept as "<file>.bak"), so a crash leaves the old file or the new one.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace yg {

class RunFile {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr std::string_view kFileName = "PlayerRun.sav";
  static constexpr int kVersion = 1;

  enum class Status { None, Ok, Damaged };
  struct ReadResult {
    Status status = Status::None;
    Json run;
    // Why the file (or its backup) could not be used, and where an unreadable file was put.
    std::vector<std::string> problems;
    std::filesystem::path setAside;
    bool fromBackup = false;
  };

  // The bytes of a run file holding `run`.
  static std::string Encode(const Json& run);
  // Decodes the bytes of a run file; an empty string, or what is wrong with them.
  static std::string Decode(std::string_view bytes, Json& run);

  // Replaces `file` with `run`, keeping the previous version as the backup. An empty string, or
  // what failed (the file and its backup are then as they were).
  // `sync` off (measurements, kill tests) skips flushing to the disk.
  static std::string Write(const std::filesystem::path& file, const Json& run, bool sync = true);
  // Reads `file`. No file is no run. An unreadable file is renamed "<file>.corrupt-<time>" so that
  // nothing writes over it, and its backup is used when that one reads; otherwise the result is
  // Damaged.
  static ReadResult Read(const std::filesystem::path& file);
  // Removes the file and its backup (a run that ended); an empty string, or what failed.
  static std::string Remove(const std::filesystem::path& file);
};

}  // namespace yg
