#pragma once
// The binary object stream the save file is wrapped in: an MS-NRBF stream whose root object is
// one string. Only that shape is written and only that shape is read:
//
//   offset 0   0x00            serialization header record
//          1   int32 1         root object id
//          5   int32 -1        header id
//          9   int32 1         major version
//         13   int32 0         minor version
//         17   0x06            binary object string record
//         18   int32 1         object id (the root)
//         22   1 to 5 bytes    byte length n, 7-bit encoded (low bits first, high bit: more follows)
//     22 + k   n bytes         the string in UTF-8
// 22 + k + n   0x0B            message end record
// All integers are little-endian.

#include <cstddef>
#include <string>
#include <string_view>

namespace yg {

// Size of the 7-bit length field for a string of `n` bytes (1 to 5).
size_t NrbfLengthFieldSize(size_t n);

// The stream holding `text` as its root string. Throws std::length_error past 2^31 - 1 bytes.
std::string WriteNrbfString(std::string_view text);
// Appends the stream to `out` (no allocation when `out` has room).
void AppendNrbfString(std::string& out, std::string_view text);

// Reads the root string of `bytes` into `text`. Returns an empty string when the stream is
// exactly a header, a string record and a message end; otherwise what is wrong, naming the
// byte offset ("offset 17: the root object is not a string (record type 0x0c)").
std::string ReadNrbfString(std::string_view bytes, std::string& text);

}  // namespace yg
