/*
 * Writes and reads a one-string object stream by hand, byte by byte, with no general record
 * parser. The writer emits fixed header fields, a variable-length byte count, the text and an end
 * marker. The reader walks the same layout in order, checking the size before it touches a field,
 * and stops at the first mismatch with its offset. Both sides share the constants below, so a
 * change of layout must be made in both.
 */
#include "platform/storage/nrbf.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace yg {

namespace {

constexpr uint8_t kSerializationHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr size_t kStringLengthOffset = 22;
constexpr size_t kMaxLength = 0x7FFFFFFF;

// Low byte first whatever the machine's byte order: 1 becomes 01 00 00 00 and -1 becomes FF FF FF
// FF.
void AppendInt32(std::string& out, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Does no bounds check: the caller must know that four bytes exist at `offset`. The step through
// uint8_t stops a negative char from spreading its sign into the higher bytes.
int32_t ReadInt32(std::string_view bytes, size_t offset) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

std::string Byte(uint8_t b) { return fmt::format("0x{:02x}", b); }

}  // namespace

size_t NrbfLengthFieldSize(size_t n) {
  size_t k = 1;
  while (n >= 0x80) {
    n >>= 7;
    ++k;
  }
  return k;
}

// Checks the length before appending, so a text that is too long leaves `out` unchanged.
void AppendNrbfString(std::string& out, std::string_view text) {
  if (text.size() > kMaxLength) throw std::length_error("a save text longer than 2147483647 bytes cannot be written");
  out.push_back(static_cast<char>(kSerializationHeader));
  AppendInt32(out, 1);
  AppendInt32(out, -1);
  AppendInt32(out, 1);
  AppendInt32(out, 0);
  out.push_back(static_cast<char>(kBinaryObjectString));
  AppendInt32(out, 1);
  size_t n = text.size();
  // Seven bits go out per byte, lowest first. For 300, the low bits are 44 and 2 remains, giving
  // 0xAC then 0x02. A do loop, because an empty text still needs its single 0x00.
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    out.push_back(static_cast<char>(b));
  } while (n);
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
}

std::string WriteNrbfString(std::string_view text) {
  std::string out;
  // The exact final size, so appending does not reallocate: five bytes of text take 22 + 1 + 5 + 1
  // = 29.
  out.reserve(kStringLengthOffset + NrbfLengthFieldSize(text.size()) + text.size() + 1);
  AppendNrbfString(out, text);
  return out;
}

std::string ReadNrbfString(std::string_view bytes, std::string& text) {
  const size_t size = bytes.size();
  if (size == 0) return "offset 0: the file is empty";
  const auto at = [&](size_t offset) { return static_cast<uint8_t>(bytes[offset]); };
  if (at(0) != kSerializationHeader)
    return fmt::format("offset 0: expected the serialization header record (0x00), got {}", Byte(at(0)));
  // One record byte and four 4-byte integers make 17, which covers the unchecked reads in the loop
  // below.
  if (size < 17) return fmt::format("offset {}: the serialization header is cut short", size);
  struct Expected {
    size_t offset;
    int32_t value;
    const char* what;
  };
  for (const Expected& e : {Expected{1, 1, "root object id"}, Expected{5, -1, "header id"},
                            Expected{9, 1, "major version"}, Expected{13, 0, "minor version"}}) {
    const int32_t got = ReadInt32(bytes, e.offset);
    if (got != e.value) return fmt::format("offset {}: expected {} {}, got {}", e.offset, e.what, e.value, got);
  }
  if (size < 18) return "offset 17: the root record is missing";
  if (at(17) != kBinaryObjectString)
    return fmt::format("offset 17: the root object is not a string (record type {})", Byte(at(17)));
  if (size < kStringLengthOffset) return fmt::format("offset {}: the string record is cut short", size);
  const int32_t objectId = ReadInt32(bytes, 18);
  if (objectId != 1) return fmt::format("offset 18: the string's object id is {}, not the root's 1", objectId);

  uint64_t length = 0;
  size_t offset = kStringLengthOffset;
  for (int shift = 0;; shift += 7) {
    if (offset >= size) return fmt::format("offset {}: the string length is cut short", offset);
    // The fifth byte supplies bits 28 and up, and only three of them fit in 31 bits. The limit
    // 0x07 also rules out the continuation bit, so the loop ends here at the latest.
    if (shift == 28 && at(offset) > 0x07)
      return fmt::format("offset {}: the string length does not fit in 31 bits", offset);
    const uint8_t b = at(offset++);
    length |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  // Compared with the bytes left, which cannot go below zero because `offset` never passes `size`.
  if (length > size - offset)
    return fmt::format("offset {}: the string of {} bytes runs past the end of the file ({} bytes)",
                       kStringLengthOffset, length, size);
  const size_t end = offset + static_cast<size_t>(length);
  if (end >= size) return fmt::format("offset {}: the message end record is missing", end);
  if (at(end) != kMessageEnd)
    return fmt::format("offset {}: expected the message end record (0x0b), got record type {}", end, Byte(at(end)));
  if (end + 1 != size) return fmt::format("offset {}: {} bytes follow the message end", end + 1, size - end - 1);
  // Assigned only once the whole stream has passed, so `text` is unchanged on error.
  text.assign(bytes.substr(offset, static_cast<size_t>(length)));
  return {};
}

}  // namespace yg
