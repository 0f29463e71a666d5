/*
 * Checks that encoded frames and input messages decode back to equal values, and that damaged or
 * out-of-range bytes are refused. Each test encodes a struct into a byte string, sometimes alters
 * or cuts those bytes, and decodes the result. The decoders return an empty string for success and
 * a reason otherwise, so the tests compare that string first. Some tests patch bytes at fixed
 * offsets, which ties them to the wire layout as well as to the functions.
 */
#include "app/web/message_codec.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace yg::web {
namespace {

TEST(WebMessageCodec, FrameRoundTripKeepsEveryField) {
  FrameMessage frame;
  frame.frame = 77;
  frame.width = 1170;
  frame.height = 2532;
  // The order has its top bit set and the x is negative, so a field read back with the wrong
  // signedness fails the comparison.
  DrawItem box{.id = 5, .kind = ItemKind::Box, .flags = kFlagInteractable | kFlagPressed, .order = 0x80000003u,
               .x = -20, .y = 300, .w = 400, .h = 160, .rgba = 0x11223344u, .fill = 128, .text = "button"};
  DrawItem text{.id = 6, .kind = ItemKind::Text, .order = 9, .x = 1, .y = 2, .w = 3, .h = 4, .align = 4,
                .fontSize = 64, .text = "Händler von Miðgarð"};
  DrawItem sprite{.id = 0xfffffff0u, .kind = ItemKind::Sprite, .flags = kFlagFlipX, .text = ""};
  frame.changed = {box, text, sprite};
  frame.removed = {1, 2, 0xffffffffu};
  frame.events = {FrameEvent{.kind = EventKind::Dealt, .flags = kEventBig, .target = 0x20000005u, .amount = -300},
                FrameEvent{.kind = EventKind::Sound, .flags = kEventLoop | kEventMusic, .volume = 90, .name = "music_Midgard"}};
  frame.musicVolume = 12;
  frame.effectsVolume = 200;
  frame.feedback = kFeedbackPause | kFeedbackHeld;
  // The pair needs both a sign and more than one byte: -7 would come back wrong if read as
  // unsigned, and 300 does not fit in 8 bits.
  frame.shakeX = -7;
  frame.shakeY = 300;
  std::string bytes;
  EncodeFrame(frame, bytes);
  FrameMessage back;
  ASSERT_EQ(DecodeFrame(bytes, back), "");
  EXPECT_EQ(back.events, frame.events);
  EXPECT_EQ(back.musicVolume, 12);
  EXPECT_EQ(back.effectsVolume, 200);
  EXPECT_EQ(back.feedback, kFeedbackPause | kFeedbackHeld);
  EXPECT_EQ(back.shakeX, -7);
  EXPECT_EQ(back.shakeY, 300);
  EXPECT_EQ(back.frame, 77u);
  EXPECT_EQ(back.width, 1170);
  EXPECT_EQ(back.height, 2532);
  EXPECT_EQ(back.changed, frame.changed);
  EXPECT_EQ(back.removed, frame.removed);
}

TEST(WebMessageCodec, LongTextIsCutAtACharacterBoundary) {
  FrameMessage frame;
  DrawItem item;
  item.id = 1;
  item.kind = ItemKind::Text;
  item.text = std::string(kMaxTextBytes - 1, 'a') + "é and more";  // é straddles the limit
  frame.changed = {item};
  std::string bytes;
  EncodeFrame(frame, bytes);
  FrameMessage back;
  ASSERT_EQ(DecodeFrame(bytes, back), "");
  // In UTF-8 the é takes two bytes, the first landing exactly on the limit and the second past it.
  // A cut by bytes alone would keep half a character, so the whole é goes and the text ends one
  // byte short of the limit.
  EXPECT_EQ(back.changed[0].text, std::string(kMaxTextBytes - 1, 'a'));
}

TEST(WebMessageCodec, DamagedFramesAreRefused) {
  FrameMessage frame;
  frame.changed = {DrawItem{.id = 1, .text = "abc"}};
  frame.events = {FrameEvent{.name = "hit"}};
  std::string bytes;
  EncodeFrame(frame, bytes);
  FrameMessage back;
  // Tries each proper prefix, from the empty one to the one lacking only the last byte.
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_NE(DecodeFrame(std::string_view(bytes).substr(0, cut), back), "") << "cut at " << cut;
  // Bytes left over after a complete frame are an error too.
  EXPECT_NE(DecodeFrame(bytes + "x", back), "");
  std::string badKind = bytes;
  // The first item starts at byte 13 and its id fills 4 bytes, so its kind is byte 17. A change to
  // what precedes the items moves this offset.
  badKind[13 + 4] = 9;  // the first item's kind
  EXPECT_NE(DecodeFrame(badKind, back), "");
  std::string badEvent = bytes;
  // Counted from the end, so the 20 includes the three letters of "hit"; a longer name or a new
  // trailing field changes it.
  badEvent[bytes.size() - 20] = 7;  // the event's kind: before its flags, target, amount, volume, name, the volumes, the feedback and the shake
  EXPECT_EQ(DecodeFrame(badEvent, back), "unknown event kind 7");
}

TEST(WebMessageCodec, InputRoundTrip) {
  // Pointer ids -1 and 9 and key 46 are the last accepted values: the next test has -2, 10 and 47
  // refused.
  const InputMessage cases[] = {
      {.type = InputType::Pointer, .phase = PointerPhase::Down, .pointerId = -1, .x = 10.5f, .y = 2000},
      {.type = InputType::Pointer, .phase = PointerPhase::Move, .pointerId = 9, .x = 0, .y = 0},
      {.type = InputType::Pointer, .phase = PointerPhase::Up, .pointerId = 3, .x = -4, .y = 8192},
      {.type = InputType::Key, .down = true, .key = 1},
      {.type = InputType::Key, .down = false, .key = 46},
      {.type = InputType::Resize, .width = 390, .height = 844, .dpi = 288},
      {.type = InputType::Visibility, .hidden = true},
  };
  for (const InputMessage& m : cases) {
    std::string bytes;
    EncodeInput(m, bytes);
    InputMessage back;
    ASSERT_EQ(DecodeInput(bytes, back), "") << static_cast<int>(m.type);
    EXPECT_EQ(back, m);
  }
}

TEST(WebMessageCodec, MalformedInputIsRefusedWithAReason) {
  auto pointer = [](uint8_t phase, int8_t id, float x) {
    // Encodes a well-formed message, then overwrites the phase in byte 1 and the id in byte 2; x
    // goes through the encoder.
    std::string bytes;
    EncodeInput({.type = InputType::Pointer, .pointerId = 0, .x = x}, bytes);
    bytes[1] = static_cast<char>(phase);
    bytes[2] = static_cast<char>(id);
    return bytes;
  };
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // Lengths are given explicitly because a literal holding \x00 would otherwise end at that byte.
  // Numbers are little-endian: \x00\x00\x10\x00 after the type reads as width 0 and height 16,
  // hence "0x16".
  const Case cases[] = {
      {"", "empty message"},
      {std::string("\x07\x00", 2), "unknown message type 7"},
      {std::string("\x01\x00\x00", 3), "message type 1 of 3 bytes, expected 11"},
      {pointer(3, 0, 1), "unknown pointer phase 3"},
      {pointer(0, 10, 1), "pointer id 10 out of range"},
      {pointer(0, -2, 1), "pointer id -2 out of range"},
      {pointer(0, 0, std::numeric_limits<float>::quiet_NaN()), "pointer position out of range"},
      {pointer(0, 0, 1e9f), "pointer position out of range"},
      {std::string("\x02\x01\x00", 3), "unknown key code 0"},
      {std::string("\x02\x01\x2f", 3), "unknown key code 47"},
      {std::string("\x02\x02\x01", 3), "key state 2"},
      {std::string("\x03\x00\x00\x10\x00\x60\x00", 7), "screen size 0x16 out of range"},
      {std::string("\x03\x10\x00\x10\x00\x00\x00", 7), "screen dpi 0 out of range"},
      {std::string("\x04\x02", 2), "visibility 2"},
      {std::string("\x04\x00\x00", 3), "message type 4 of 3 bytes, expected 2"},
  };
  for (const Case& c : cases) {
    // Starts from a non-default value, so a decoder that clears or partly fills its output before
    // refusing is caught.
    InputMessage out{.type = InputType::Visibility, .hidden = true};
    const InputMessage before = out;
    EXPECT_EQ(DecodeInput(c.bytes, out), c.reason);
    EXPECT_EQ(out, before) << c.reason;
  }
}

}  // namespace
}  // namespace yg::web
