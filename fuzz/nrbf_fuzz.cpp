// The save file's binary wrapper read from arbitrary bytes: it either names a fault or yields a
// string that writes back to a stream it reads again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  const std::string error = yg::ReadNrbfString(bytes, text);
  if (!error.empty()) {
    if (error.rfind("offset ", 0) != 0) std::abort();  // every fault names its offset
    return 0;
  }
  std::string again;
  if (!yg::ReadNrbfString(yg::WriteNrbfString(text), again).empty() || again != text) std::abort();
  return 0;
}
