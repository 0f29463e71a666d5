/*
 * Pins down the byte layout of one string stored between a header and an end record. Strings are
 * written and read back at the sizes where the length field grows, then a good message is damaged
 * at known offsets. ReadNrbfString returns an empty text on success and an error otherwise, and
 * fills its output argument just on success.
 */
#include "platform/storage/nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace yg {
namespace {

TEST(NrbfTest, LengthFieldGrowsAtThe7BitBoundaries) {
  struct Case {
    size_t length;
    size_t fieldSize;
  };
  // Seven bits fit in each length byte: 127 is the last length for one byte, 16383 (2^14 - 1) the
  // last for two.
  for (const Case c : {Case{0, 1}, Case{127, 1}, Case{128, 2}, Case{16383, 2}, Case{16384, 3}}) {
    const std::string text(c.length, 'x');
    const std::string bytes = WriteNrbfString(text);
    EXPECT_EQ(NrbfLengthFieldSize(c.length), c.fieldSize) << c.length;
    // 22 bytes come before the length (a 17-byte header record, the string's record type and a
    // 4-byte object id) and one end byte follows the text.
    EXPECT_EQ(bytes.size(), 22 + c.fieldSize + c.length + 1) << c.length;
    EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 0x0B);
    std::string read;
    EXPECT_EQ(ReadNrbfString(bytes, read), "") << c.length;
    EXPECT_EQ(read, text);
  }
  // 128 = 0x80: low seven bits first with the continuation bit, then 1.
  const std::string bytes = WriteNrbfString(std::string(128, 'x'));
  EXPECT_EQ(static_cast<uint8_t>(bytes[22]), 0x80);
  EXPECT_EQ(static_cast<uint8_t>(bytes[23]), 0x01);
  // 16384 is 2^14, so both low groups of seven bits are zero with the continuation bit set, and
  // the third byte holds the 1.
  const std::string wide = WriteNrbfString(std::string(16384, 'x'));
  EXPECT_EQ(static_cast<uint8_t>(wide[22]), 0x80);
  EXPECT_EQ(static_cast<uint8_t>(wide[23]), 0x80);
  EXPECT_EQ(static_cast<uint8_t>(wide[24]), 0x01);
}

TEST(NrbfTest, RejectsAnythingButHeaderStringAndEndNamingTheOffset) {
  // Two characters of text make a message of 22 + 1 + 2 + 1 = 26 bytes, with its length byte at
  // offset 22.
  const std::string good = WriteNrbfString("{}");
  const auto with = [&](size_t at, uint8_t b) {
    std::string s = good;
    s[at] = static_cast<char>(b);
    return s;
  };
  struct Case {
    std::string name;
    std::string bytes;
    std::string error;
  };
  // In the last case the five length bytes carry 4 x 7 + 4 = 32 one bits, one more than allowed.
  const std::vector<Case> cases = {
      {"empty", "", "offset 0"},
      {"another first record", with(0, 0x06), "offset 0: expected the serialization header"},
      {"bad root id", with(1, 2), "offset 1: expected root object id 1"},
      {"bad header id", with(5, 0), "offset 5: expected header id -1"},
      {"bad major version", with(9, 2), "offset 9"},
      {"bad minor version", with(13, 1), "offset 13"},
      {"class root", with(17, 0x0C), "offset 17: the root object is not a string (record type 0x0c)"},
      {"object id", with(18, 2), "offset 18"},
      {"length past the end", with(22, 0x7F), "offset 22: the string of 127 bytes runs past the end"},
      {"no message end", good.substr(0, good.size() - 1), "message end record is missing"},
      {"another end record", with(good.size() - 1, 0x0C), "expected the message end record"},
      {"trailing records", good + '\x0B', "1 bytes follow the message end"},
      {"cut in the header", good.substr(0, 10), "offset 10: the serialization header is cut short"},
      {"cut in the length", good.substr(0, 22), "offset 22: the string length is cut short"},
      {"length beyond 31 bits", good.substr(0, 22) + std::string("\xFF\xFF\xFF\xFF\x0F", 5), "does not fit in 31 bits"},
  };
  for (const Case& c : cases) {
    // A failed read must leave the caller's string alone.
    std::string text = "untouched";
    EXPECT_THAT(ReadNrbfString(c.bytes, text), ::testing::HasSubstr(c.error)) << c.name;
    EXPECT_EQ(text, "untouched") << c.name;
  }
}

}  // namespace
}  // namespace yg
