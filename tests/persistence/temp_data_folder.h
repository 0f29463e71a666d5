/*
 * Redirects Application().persistentDataPath for as long as one object lives, and lets a test
 * plant and inspect files there byte for byte. Objects that overlap must end in reverse order of
 * creation, as nested scopes do, because each one restores the path it found.
 */
#pragma once
// A fresh data folder under the system's temporary folder for one test, set as the
// application's persistent data folder and removed afterwards.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app_info/app_info.h"

namespace yg::testing {

class TempDataFolder {
 public:
  TempDataFolder() {
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("yggrun-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so leftovers under the same name are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = Application().persistentDataPath;
    Application().persistentDataPath = path_;
  }
  ~TempDataFolder() {
    Application().persistentDataPath = previous_;
    // The overload taking an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder and restore the path a second time.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  static std::string Read(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Names of the files in the folder starting with `prefix`.
  int CountStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace yg::testing
