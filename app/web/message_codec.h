#pragma once
// The messages between the browser page and the server, in a compact little-endian binary form.
//
// Server to page, one per frame: what to draw, as changes since the last frame sent.
//   u8 type (1) · u32 frame · u16 screen width · u16 screen height · u16 changed · u16 removed
//   changed × item: u32 id · u8 kind · u8 flags · u32 order · i16 x, y, w, h · u32 rgba ·
//                   u8 fill · u8 align · u16 font size · u16 text length · text bytes
//   removed × u32 id
//   u8 events · event × (u8 kind · u8 flags · u32 target · i16 amount · u8 volume · u8 name length · name)
//   u8 music volume · u8 effects volume (0..255) · u8 feedback (1: screen shake, 2: hit pause,
//   4: the picture is held this frame) · i16 shake x, y (pixels the whole picture moves)
// An event is a moment to show or hear: a hit on the mark `target` (dealt, taken, blocked; its
// amount), or a sound the game played (its clip name, volume, and whether it loops, belongs to the
// music or stops). The volumes are the mixer's, for the page's gains.
// Rectangles are screen pixels with the origin at the top left (the page's canvas); the engine's
// bottom-left origin is flipped by the frame builder. Items draw in ascending order.
//
// Page to server:
//   pointer:    u8 type (1) · u8 phase (0 down, 1 move, 2 up) · i8 pointer id (-1 mouse, 0..9
//               touches) · f32 x · f32 y (canvas pixels, origin top left)
//   key:        u8 type (2) · u8 down (0 or 1) · u8 key code (KeyCode's value, not None)
//   resize:     u8 type (3) · u16 width · u16 height · u16 dpi
//   visibility: u8 type (4) · u8 hidden (0 or 1)
// Anything else (an unknown type, a wrong length, a value out of range) is refused with a reason.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yg::web {

// A Line runs from (x, y) to (x + w, y + h), fontSize pixels thick (w and h may be negative).
enum class ItemKind : uint8_t { Box = 1, Text = 2, Sprite = 3, Mark = 4, Cue = 5, Line = 6 };

// Item flags.
inline constexpr uint8_t kFlagInteractable = 1;  // a toolkit element the player can use
inline constexpr uint8_t kFlagPressed = 2;       // its selectable is pressed
inline constexpr uint8_t kFlagDisabled = 4;      // its selectable is not interactable
inline constexpr uint8_t kFlagFlipX = 8;         // a sprite drawn mirrored
inline constexpr uint8_t kFlagLabelled = 16;     // an image with a label of its own over it
inline constexpr uint8_t kFlagFlash = 32;        // a mark lit by a hit

// One thing drawn: a toolkit image (Box), a toolkit text label (Text), a scene sprite (Sprite) or
// a scene object without a sprite shown by what it is (Mark: the hero, an enemy, a door, a jar).
// `text` is the label's plain text, the sprite's or image's sprite name (its shape and colour),
// or the mark's glyph. A scene object's bars and shields are Boxes. An enemy's coming blow is a
// Cue beside its mark on the side the blow comes from: `text` its glyph, `align` that side
// (Direction's value: 1 up, 2 down, 3 right, 4 left), `fill` how far its wind-up has gone
// (255: the blow comes) and `fontSize` the wind-up's countdown (0 once the blow comes). A mark is
// where its motion draws it (a lunge, a knockback), flagged while a hit lights it; death bursts and
// coins flying to the gold counter are Boxes of the art "burst" (fading by its alpha) and "coin".
struct DrawItem {
  uint32_t id = 0;
  ItemKind kind = ItemKind::Box;
  uint8_t flags = 0;
  uint32_t order = 0;
  int16_t x = 0, y = 0, w = 0, h = 0;
  uint32_t rgba = 0xffffffffu;
  uint8_t fill = 255;  // filled images: amount 0..255
  uint8_t align = 0;   // text: Text::Alignment's value
  uint16_t fontSize = 0;
  std::string text;

  bool operator==(const DrawItem&) const = default;
};

enum class EventKind : uint8_t { Dealt = 1, Taken = 2, Blocked = 3, Sound = 16 };
inline constexpr uint8_t kEventBig = 1;    // a big hit (its number is drawn larger)
inline constexpr uint8_t kEventLoop = 2;   // a sound that loops until stopped
inline constexpr uint8_t kEventMusic = 4;  // a sound of the music group
inline constexpr uint8_t kEventStop = 8;   // stops the clip
inline constexpr uint8_t kEventLethal = 16;  // the hit that ended its target's life
inline constexpr size_t kMaxEventName = 64;
inline constexpr uint8_t kFeedbackShake = 1;  // big hits shake the screen
inline constexpr uint8_t kFeedbackPause = 2;  // and hold the picture a moment
inline constexpr uint8_t kFeedbackHeld = 4;   // a big hit holds the picture now

struct FrameEvent {
  EventKind kind = EventKind::Sound;
  uint8_t flags = 0;
  uint32_t target = 0;
  int16_t amount = 0;
  uint8_t volume = 255;
  std::string name;

  bool operator==(const FrameEvent&) const = default;
};

struct FrameMessage {
  uint32_t frame = 0;
  uint16_t width = 0, height = 0;
  std::vector<DrawItem> changed;
  std::vector<uint32_t> removed;
  std::vector<FrameEvent> events;  // at most 255
  uint8_t musicVolume = 255, effectsVolume = 255;
  uint8_t feedback = kFeedbackShake | kFeedbackPause;  // what the player lets big hits do
  int16_t shakeX = 0, shakeY = 0;                       // the screen's shake now (y down)
};

inline constexpr uint8_t kFrameType = 1;
inline constexpr size_t kMaxTextBytes = 1024;  // longer labels are cut (at a character boundary)

// Appends the frame's bytes to `out` (cleared first; its storage is reused).
void EncodeFrame(const FrameMessage& frame, std::string& out);
// Decodes a frame; returns an empty string, or what is wrong (`out` is then unspecified).
std::string DecodeFrame(std::string_view bytes, FrameMessage& out);

enum class InputType : uint8_t { Pointer = 1, Key = 2, Resize = 3, Visibility = 4 };
enum class PointerPhase : uint8_t { Down = 0, Move = 1, Up = 2 };

struct InputMessage {
  InputType type = InputType::Pointer;
  PointerPhase phase = PointerPhase::Down;
  int pointerId = -1;
  float x = 0, y = 0;
  bool down = false;   // key
  int key = 0;         // KeyCode's value
  int width = 0, height = 0, dpi = 0;
  bool hidden = false;

  bool operator==(const InputMessage&) const = default;
};

inline constexpr int kMaxPointerId = 9;
inline constexpr int kMaxScreenSide = 8192;

void EncodeInput(const InputMessage& message, std::string& out);
// Decodes one message from the page; returns an empty string, or why it is refused.
std::string DecodeInput(std::string_view bytes, InputMessage& out);

}  // namespace yg::web
