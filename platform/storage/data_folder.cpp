/*
 * Picks the data folder and then proves it can be used. ResolveDataFolder only builds a path and
 * touches no disk; PrepareDataFolder takes that path, creates it and tries a real write, and also
 * turns the empty path of a failed choice into a message for the user.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "platform/storage/atomic_file.h"

namespace yg {

namespace fs = std::filesystem;

fs::path ResolveDataFolder(const std::string& option) {
  if (!option.empty()) return fs::path(option);
  // A variable that is set but empty counts as unset, so the search moves on.
  if (const char* dir = std::getenv("YGGRUN_DATA_DIR"); dir && *dir) return fs::path(dir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "yggrun";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "yggrun";
  return {};
}

std::string PrepareDataFolder(const fs::path& folder) {
  if (folder.empty()) return "no data folder: set --data-dir, YGGRUN_DATA_DIR, XDG_DATA_HOME or HOME";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fmt::format("cannot create the data folder {}: {}", folder.string(), ec.message());
  if (!fs::is_directory(folder, ec)) return fmt::format("the data folder {} is not a folder", folder.string());
  const fs::path probe = folder / ".yggrun-write-test";
  AtomicWriteOptions options;
  // The probe is thrown away at once, so it need not reach the disk; creating and renaming are
  // still tried.
  options.sync = false;
  if (std::string error = WriteFileAtomically(probe, "ok", options); !error.empty())
    return fmt::format("cannot write in the data folder {}: {}", folder.string(), error);
  fs::remove(probe, ec);
  return {};
}

}  // namespace yg
