/*
 * Turns frames and input messages into bytes and back, one field at a time, low byte first. The
 * encoders clear the output string and append through the Put helpers; the decoders pull the same
 * fields in the same order through a Reader, so a change to one side has to be matched in the
 * other. Enum values are checked before they are cast, and a refusal comes back as text, an empty
 * string meaning success. DecodeFrame fills its output as it reads, while DecodeInput builds a
 * local message and hands it over only once everything has passed.
 */
#include "app/web/message_codec.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/input/key_code.h"

namespace yg::web {

namespace {

void Put8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
void Put16(std::string& out, uint16_t v) {
  Put8(out, static_cast<uint8_t>(v));
  Put8(out, static_cast<uint8_t>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
// Sends the float's bit pattern, so F32 gets back the exact value, NaN and infinities included;
// DecodeInput has to refuse those itself.
void PutF32(std::string& out, float v) { Put32(out, std::bit_cast<uint32_t>(v)); }

// Reads fields in order; once a read runs past the end, every later read gives 0 and Failed() holds.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  uint8_t U8() {
    if (pos_ + 1 > bytes_.size()) return Fail();
    return static_cast<uint8_t>(bytes_[pos_++]);
  }
  uint16_t U16() {
    // The low byte is read in a statement of its own because the operands of | have no fixed order
    // of evaluation; in one expression the two bytes could be swapped.
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  float F32() { return std::bit_cast<float>(U32()); }
  // The result is a view into the message, not a copy, so callers assign it to a string of their
  // own. A length of 0 succeeds even at the very end.
  std::string_view Bytes(size_t n) {
    if (pos_ + n > bytes_.size()) {
      Fail();
      return {};
    }
    std::string_view s = bytes_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  bool Failed() const { return failed_; }
  size_t Left() const { return bytes_.size() - pos_; }

 private:
  uint8_t Fail() {
    failed_ = true;
    // Moving to the end makes later reads of a byte or more fail too, so a decoder can read
    // several fields and test Failed() once. A U16 cut in half still returns its low byte, so the
    // value alone doesn't show the failure.
    pos_ = bytes_.size();
    return 0;
  }
  std::string_view bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

// The longest prefix of `text` within `limit` bytes that does not cut a UTF-8 sequence.
size_t CutLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  // Steps back while the first byte left out is a continuation byte (10xxxxxx). With "aé" (61 C3
  // A9) and a limit of 2, A9 is one, so n drops to 1; C3 starts a character, so only "a" is kept.
  size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// The whole message's length, type byte included: a pointer is 1 type + 1 phase + 1 id + two
// 4-byte floats = 11.
size_t InputLength(InputType type) {
  switch (type) {
    case InputType::Pointer: return 11;
    case InputType::Key: return 3;
    case InputType::Resize: return 7;
    case InputType::Visibility: return 2;
  }
  return 0;
}

}  // namespace

void EncodeFrame(const FrameMessage& frame, std::string& out) {
  out.clear();
  Put8(out, kFrameType);
  Put32(out, frame.frame);
  Put16(out, frame.width);
  Put16(out, frame.height);
  Put16(out, static_cast<uint16_t>(frame.changed.size()));
  Put16(out, static_cast<uint16_t>(frame.removed.size()));
  for (const DrawItem& item : frame.changed) {
    Put32(out, item.id);
    Put8(out, static_cast<uint8_t>(item.kind));
    Put8(out, item.flags);
    Put32(out, item.order);
    // Signed values travel as their two's complement bits: -5 is sent as 65531, and the decoder's
    // cast to int16_t makes it -5 again.
    Put16(out, static_cast<uint16_t>(item.x));
    Put16(out, static_cast<uint16_t>(item.y));
    Put16(out, static_cast<uint16_t>(item.w));
    Put16(out, static_cast<uint16_t>(item.h));
    Put32(out, item.rgba);
    Put8(out, item.fill);
    Put8(out, item.align);
    Put16(out, item.fontSize);
    // The cut comes before the length is written, so the count matches the bytes that follow and
    // stays within what DecodeFrame accepts.
    const size_t length = CutLength(item.text, kMaxTextBytes);
    Put16(out, static_cast<uint16_t>(length));
    out.append(item.text.data(), length);
  }
  for (uint32_t id : frame.removed) Put32(out, id);
  // The count is one byte, so events past the first 255 are left out of the frame.
  const size_t events = std::min<size_t>(frame.events.size(), 255);
  Put8(out, static_cast<uint8_t>(events));
  for (size_t i = 0; i < events; ++i) {
    const FrameEvent& event = frame.events[i];
    Put8(out, static_cast<uint8_t>(event.kind));
    Put8(out, event.flags);
    Put32(out, event.target);
    Put16(out, static_cast<uint16_t>(event.amount));
    Put8(out, event.volume);
    const size_t length = CutLength(event.name, kMaxEventName);
    Put8(out, static_cast<uint8_t>(length));
    out.append(event.name.data(), length);
  }
  Put8(out, frame.musicVolume);
  Put8(out, frame.effectsVolume);
  Put8(out, frame.feedback);
  Put16(out, static_cast<uint16_t>(frame.shakeX));
  Put16(out, static_cast<uint16_t>(frame.shakeY));
}

std::string DecodeFrame(std::string_view bytes, FrameMessage& out) {
  Reader r(bytes);
  if (const uint8_t type = r.U8(); type != kFrameType) return fmt::format("not a frame (type {})", type);
  out.frame = r.U32();
  out.width = r.U16();
  out.height = r.U16();
  const uint16_t changed = r.U16();
  const uint16_t removed = r.U16();
  // Checked before the counts are used, so a cut header doesn't size the lists.
  if (r.Failed()) return "frame header cut short";
  out.changed.resize(changed);
  for (DrawItem& item : out.changed) {
    item.id = r.U32();
    const uint8_t kind = r.U8();
    // A read past the end gives 0, so a message that stops just before this byte is reported as
    // kind 0 rather than as cut short.
    if (kind < 1 || kind > 6) return fmt::format("unknown item kind {}", kind);
    item.kind = static_cast<ItemKind>(kind);
    item.flags = r.U8();
    item.order = r.U32();
    item.x = static_cast<int16_t>(r.U16());
    item.y = static_cast<int16_t>(r.U16());
    item.w = static_cast<int16_t>(r.U16());
    item.h = static_cast<int16_t>(r.U16());
    item.rgba = r.U32();
    item.fill = r.U8();
    item.align = r.U8();
    item.fontSize = r.U16();
    const uint16_t length = r.U16();
    if (length > kMaxTextBytes) return fmt::format("item text of {} bytes", length);
    item.text.assign(r.Bytes(length));
    if (r.Failed()) return "frame item cut short";
  }
  out.removed.resize(removed);
  // One check after the loop is enough: past the end the reads just give 0, and the ids aren't
  // used before it.
  for (uint32_t& id : out.removed) id = r.U32();
  if (r.Failed()) return "removed ids cut short";
  // If the count itself is missing it reads as 0, the loop is skipped and the last Failed() check
  // reports it.
  out.events.resize(r.U8());
  for (FrameEvent& event : out.events) {
    const uint8_t kind = r.U8();
    if (!(kind >= 1 && kind <= 3) && kind != 16) return fmt::format("unknown event kind {}", kind);
    event.kind = static_cast<EventKind>(kind);
    event.flags = r.U8();
    event.target = r.U32();
    event.amount = static_cast<int16_t>(r.U16());
    event.volume = r.U8();
    const uint8_t length = r.U8();
    if (length > kMaxEventName) return fmt::format("event name of {} bytes", length);
    event.name.assign(r.Bytes(length));
    if (r.Failed()) return "frame event cut short";
  }
  out.musicVolume = r.U8();
  out.effectsVolume = r.U8();
  out.feedback = r.U8();
  out.shakeX = static_cast<int16_t>(r.U16());
  out.shakeY = static_cast<int16_t>(r.U16());
  if (r.Failed()) return "frame volumes cut short";
  // Leftover bytes mean the two sides disagree on the layout, so the frame is refused even though
  // each field could be read.
  if (r.Left() != 0) return fmt::format("{} bytes after the frame", r.Left());
  return {};
}

void EncodeInput(const InputMessage& m, std::string& out) {
  out.clear();
  Put8(out, static_cast<uint8_t>(m.type));
  switch (m.type) {
    case InputType::Pointer:
      Put8(out, static_cast<uint8_t>(m.phase));
      // The mouse's -1 goes out as 255 and comes back through int8_t as -1.
      Put8(out, static_cast<uint8_t>(static_cast<int8_t>(m.pointerId)));
      PutF32(out, m.x);
      PutF32(out, m.y);
      break;
    case InputType::Key:
      Put8(out, m.down ? 1 : 0);
      Put8(out, static_cast<uint8_t>(m.key));
      break;
    case InputType::Resize:
      Put16(out, static_cast<uint16_t>(m.width));
      Put16(out, static_cast<uint16_t>(m.height));
      Put16(out, static_cast<uint16_t>(m.dpi));
      break;
    case InputType::Visibility:
      Put8(out, m.hidden ? 1 : 0);
      break;
  }
}

std::string DecodeInput(std::string_view bytes, InputMessage& out) {
  if (bytes.empty()) return "empty message";
  const uint8_t type = static_cast<uint8_t>(bytes[0]);
  if (type < 1 || type > 4) return fmt::format("unknown message type {}", type);
  const InputType t = static_cast<InputType>(type);
  // The exact length is settled here, which is why the reads below don't test Failed().
  if (bytes.size() != InputLength(t))
    return fmt::format("message type {} of {} bytes, expected {}", type, bytes.size(), InputLength(t));
  Reader r(bytes.substr(1));
  InputMessage m;
  m.type = t;
  switch (t) {
    case InputType::Pointer: {
      const uint8_t phase = r.U8();
      if (phase > 2) return fmt::format("unknown pointer phase {}", phase);
      m.phase = static_cast<PointerPhase>(phase);
      m.pointerId = static_cast<int8_t>(r.U8());
      if (m.pointerId < -1 || m.pointerId > kMaxPointerId) return fmt::format("pointer id {} out of range", m.pointerId);
      m.x = r.F32();
      m.y = r.F32();
      // NaN compares false with everything, so the range tests alone would let it through.
      // Positions may lie outside the screen, up to 16384 pixels either way.
      if (!std::isfinite(m.x) || !std::isfinite(m.y) || std::fabs(m.x) > kMaxScreenSide * 2 ||
          std::fabs(m.y) > kMaxScreenSide * 2)
        return "pointer position out of range";
      break;
    }
    case InputType::Key: {
      const uint8_t down = r.U8();
      if (down > 1) return fmt::format("key state {}", down);
      m.down = down == 1;
      m.key = r.U8();
      // 0 is KeyCode's None and Count is one past the last code; both are refused.
      if (m.key <= 0 || m.key >= static_cast<int>(KeyCode::Count)) return fmt::format("unknown key code {}", m.key);
      break;
    }
    case InputType::Resize:
      m.width = r.U16();
      m.height = r.U16();
      m.dpi = r.U16();
      if (m.width < 1 || m.height < 1 || m.width > kMaxScreenSide || m.height > kMaxScreenSide)
        return fmt::format("screen size {}x{} out of range", m.width, m.height);
      if (m.dpi < 1 || m.dpi > 2000) return fmt::format("screen dpi {} out of range", m.dpi);
      break;
    case InputType::Visibility: {
      const uint8_t hidden = r.U8();
      if (hidden > 1) return fmt::format("visibility {}", hidden);
      m.hidden = hidden == 1;
      break;
    }
  }
  out = m;
  return {};
}

}  // namespace yg::web
