// The preferences file read from arbitrary text: refused with a reason, or read into entries
// that write a file reading back to the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, yg::PlayerPrefs::Value, std::less<>> entries;
  if (!yg::ParsePlayerPrefs(text, entries).empty()) {
    if (!entries.empty()) std::abort();  // a refused file gives nothing
    return 0;
  }
  const std::string written = yg::FormatPlayerPrefs(entries);
  std::map<std::string, yg::PlayerPrefs::Value, std::less<>> again;
  if (!yg::ParsePlayerPrefs(written, again).empty()) std::abort();
  if (yg::FormatPlayerPrefs(again) != written) std::abort();
  return 0;
}
