#pragma once
// Durable file writes: a file is replaced whole or not at all.
//
// WriteFileAtomically writes the bytes to "<file>.tmp" in the same folder, flushes it to disk,
// optionally keeps the current file as "<file>.bak", renames the temporary file over the old
// one and flushes the folder. A failure at any step (full disk, no permission) removes the
// temporary file and leaves the old file and its backup as they were.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace yg {

// What identifies one version of a file on disk: a file rewritten or replaced gets another stamp.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  bool exists = false;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` now (exists false when there is no such file).
FileStamp StampOf(const std::filesystem::path& path);

struct AtomicWriteOptions {
  // Keep the file being replaced as "<file>.bak" (hard link, or a durable copy).
  bool keepBackup = false;
  // Flush the data and the folder to disk; off only for measurements.
  bool sync = true;
};

// Time spent flushing, for measurements.
struct AtomicWriteTimes {
  double syncSeconds = 0;
};

// "<file>.bak" and "<file>.tmp" beside `file`.
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);

// Replaces `file` with `bytes`. Returns an empty string on success, else what failed
// (naming the file and the system's reason).
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                const AtomicWriteOptions& options = {}, AtomicWriteTimes* times = nullptr);

// Reads the whole of `file` into `out`. Returns an empty string on success, else what failed.
std::string ReadWholeFile(const std::filesystem::path& file, std::string& out);

// Renames an unreadable `file` to "<file>.corrupt-<UTC time>" (with a counter when that name is
// taken) so that nothing writes over it. Returns the new path, or an empty path on failure with
// the reason in `error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace yg
