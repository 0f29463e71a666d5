/*
 * Turns POSIX calls into whole-file writes, reads and renames that report failure as text, where
 * an empty string means success. The low-level helpers return 0 or an errno, and their callers add
 * the path and the reason. WriteFileAtomically uses WriteNewFile for the new contents and for a
 * copied backup, handing down one seconds pointer so that flush times add up. StampOf doubles as
 * the existence test for the backup step and for MoveAside. The temporary name is fixed per
 * target, so writes to one file must run one after another.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace yg {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; returns the errno of a failed close (0 when fine).
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    // Forgotten even when close fails, so the destructor cannot close the same number again after
    // another open has reused it.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes all of `bytes`, going on after short writes and interruptions; returns 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // No progress and no errno: reported as an I/O error, since going round again might never end.
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Flushes `fd`, retrying when a signal interrupts. The time taken is added to `*seconds`, not
// assigned, so one total can cover several flushes; null skips it.
int SyncFd(int fd, double* seconds) {
  const auto start = std::chrono::steady_clock::now();
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  if (seconds) *seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result == 0 ? 0 : errno;
}

// A rename is recorded in the folder, so the folder needs its own flush. A bare file name such as
// "save.json" has an empty parent path, which stands for the current folder, hence ".".
int SyncFolder(const fs::path& folder, double* seconds) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) return errno;
  return SyncFd(dir.Get(), seconds);
}

// Writes `bytes` to a new file at `path` (replacing any), flushed when `sync`. Returns "" or why not.
std::string WriteNewFile(const fs::path& path, std::string_view bytes, bool sync, double* seconds) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return fmt::format("cannot create {}: {}", path.string(), Reason(errno));
  if (int e = WriteAll(fd.Get(), bytes)) return fmt::format("cannot write {}: {}", path.string(), Reason(e));
  if (sync)
    if (int e = SyncFd(fd.Get(), seconds)) return fmt::format("cannot flush {}: {}", path.string(), Reason(e));
  // Closed by hand because the destructor would drop the error, and some file systems report a
  // failed write only at close.
  if (int e = fd.Close()) return fmt::format("cannot close {}: {}", path.string(), Reason(e));
  return {};
}

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

// Appends to the whole name and keeps the extension: "save.json" with ".bak" gives
// "save.json.bak", where replace_extension would give "save.bak".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

}  // namespace

// Any failure of stat gives the default stamp with `exists` false. Links are followed, so the
// stamp describes the target. Seconds and nanoseconds are joined into one count: 2 s and 5 ns
// become 2000000005.
FileStamp StampOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.exists = true;
  return stamp;
}

fs::path BackupPathOf(const fs::path& file) { return WithSuffix(file, ".bak"); }
fs::path TemporaryPathOf(const fs::path& file) { return WithSuffix(file, ".tmp"); }

std::string WriteFileAtomically(const fs::path& file, std::string_view bytes, const AtomicWriteOptions& options,
                                AtomicWriteTimes* times) {
  double* seconds = times ? &times->syncSeconds : nullptr;
  const fs::path folder = file.parent_path();
  const fs::path temporary = TemporaryPathOf(file);

  // The new contents are complete before the old file or its backup is touched, so a full disk
  // shows up while there is only a temporary file to remove.
  if (std::string error = WriteNewFile(temporary, bytes, options.sync, seconds); !error.empty()) {
    RemoveQuietly(temporary);
    return error;
  }

  if (options.keepBackup && StampOf(file).exists) {
    // The backup is replaced by a rename too, so a crash leaves either the old or the new one.
    const fs::path backup = BackupPathOf(file);
    const fs::path backupTemporary = WithSuffix(backup, ".tmp");
    // A name left by an interrupted run would make create_hard_link fail. The link gives the old
    // contents a second name without copying, and `file` itself stays in place until the final
    // rename.
    RemoveQuietly(backupTemporary);
    std::error_code ec;
    fs::create_hard_link(file, backupTemporary, ec);
    if (ec) {
      // No hard links here: a durable copy instead.
      std::string old;
      std::string error = ReadWholeFile(file, old);
      if (error.empty()) error = WriteNewFile(backupTemporary, old, options.sync, seconds);
      if (!error.empty()) {
        RemoveQuietly(backupTemporary);
        RemoveQuietly(temporary);
        return "cannot keep a backup: " + error;
      }
    }
    if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
      // Saved first, because the removals below may change errno before the message is built.
      const int e = errno;
      RemoveQuietly(backupTemporary);
      RemoveQuietly(temporary);
      return fmt::format("cannot replace {}: {}", backup.string(), Reason(e));
    }
  }

  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int e = errno;
    RemoveQuietly(temporary);
    return fmt::format("cannot replace {}: {}", file.string(), Reason(e));
  }
  if (options.sync)
    if (int e = SyncFolder(folder, seconds))
      return fmt::format("cannot flush the folder {}: {}", folder.string(), Reason(e));
  return {};
}

std::string ReadWholeFile(const fs::path& file, std::string& out) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return fmt::format("cannot open {}: {}", file.string(), Reason(errno));
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return fmt::format("cannot read {}: {}", file.string(), Reason(errno));
  if (!S_ISREG(st.st_mode)) return fmt::format("{} is not a regular file", file.string());
  // Cleared only after the checks above, so `out` keeps its contents when the file cannot be
  // opened or is not a regular file. A read error later on leaves the part read so far.
  out.clear();
  out.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  // The size above is only a reservation; reading goes on to the end of the file, so one that grew
  // or shrank meanwhile is still handled.
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fmt::format("cannot read {}: {}", file.string(), Reason(errno));
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return {};
}

fs::path MoveAside(const fs::path& file, std::string& error) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  // The time stamp counts whole seconds, so a second move within one second finds its name taken
  // and tries "-1", then "-2", up to "-999".
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path target = WithSuffix(file, std::string(".corrupt-") + stamp);
    if (attempt > 0) target += "-" + std::to_string(attempt);
    // rename would silently replace an existing file, which here would be an earlier file set
    // aside.
    if (StampOf(target).exists) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) {
      error = fmt::format("cannot move {} aside: {}", file.string(), Reason(errno));
      return {};
    }
    SyncFolder(file.parent_path(), nullptr);
    return target;
  }
  error = fmt::format("cannot move {} aside: every name is taken", file.string());
  return {};
}

}  // namespace yg
