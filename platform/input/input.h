#pragma once
// Input: the raw keyboard and pointer input a front end (a terminal, a browser, a test) hands
// the engine, and what components read of it during a frame.
//
// A front end reports what happened since the last frame, then steps the engine:
//   keys:     PressKey / ReleaseKey (or TapKey for a key that has no release, as in a terminal)
//   pointers: PointerDown / PointerMove / PointerUp with a pointer id (-1 the left mouse
//             button, 0.. touches) and a screen position in pixels, origin bottom-left, y up.
// At the start of the frame the keys' went-down / held / went-up states are computed; the
// event system then plays the pointer samples in the order they were reported (a press and a
// release between two frames stay a press and a release). Samples are dropped, with a warning
// once, past kMaxSamples per frame.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math.h"

namespace yg {

class InputModule;
class Logger;

// One raw pointer report.
struct PointerSample {
  enum class Kind : uint8_t { Down, Move, Up };
  Kind kind = Kind::Move;
  int pointerId = -1;
  Vector2 position;
};

// A named axis read from two keys (and alternative keys): -1, 0 or 1.
struct InputAxis {
  std::string name;
  KeyCode negativeKey = KeyCode::None;
  KeyCode positiveKey = KeyCode::None;
  KeyCode altNegativeKey = KeyCode::None;
  KeyCode altPositiveKey = KeyCode::None;
};

class Input {
 public:
  static constexpr size_t kMaxSamples = 64;

  Input();

  // --- reported by the front end between frames
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Down this frame, released at the start of the next.
  void TapKey(KeyCode key);
  void PointerDown(int pointerId, Vector2 position) { Push(PointerSample::Kind::Down, pointerId, position); }
  void PointerMove(int pointerId, Vector2 position) { Push(PointerSample::Kind::Move, pointerId, position); }
  void PointerUp(int pointerId, Vector2 position) { Push(PointerSample::Kind::Up, pointerId, position); }

  // --- read by components during a frame
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  bool AnyKeyDown() const;
  // The axis named `name` (defaults: "Horizontal" arrows and A/D, "Vertical" arrows and W/S);
  // 0 for an unknown name.
  float GetAxisRaw(std::string_view name) const;
  float GetAxis(std::string_view name) const { return GetAxisRaw(name); }
  std::vector<InputAxis>& Axes() { return axes_; }
  // The last position reported for the mouse (pointer -1).
  Vector2 MousePosition() const { return mousePosition_; }
  // Pointer samples of the current frame, in report order.
  const std::vector<PointerSample>& Samples() const { return frameSamples_; }

  // --- engine side
  // The module that turns pointer samples into events (the current event system); may be none.
  void SetModule(InputModule* module) { module_ = module; }
  InputModule* Module() const { return module_; }
  void SetLogger(Logger* log) { log_ = log; }
  // Start of a frame: key states, then the reported samples become this frame's.
  void BeginFrame();
  // Hands the frame's samples to the module.
  void Process();

 private:
  static size_t Index(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyCount ? i : 0;
  }
  void Push(PointerSample::Kind kind, int pointerId, Vector2 position);
  static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

  std::array<bool, kKeyCount> held_{}, down_{}, up_{};
  std::array<bool, kKeyCount> pressed_{}, released_{}, tapped_{}, releaseNext_{};
  std::vector<InputAxis> axes_;
  std::vector<PointerSample> samples_, frameSamples_;
  Vector2 mousePosition_;
  InputModule* module_ = nullptr;
  Logger* log_ = nullptr;
  bool warnedOverflow_ = false;
  bool keysStirring_ = false;  // a key was reported, or changed state in the last frame
};

// What processes a frame's pointer samples: the event system.
class InputModule {
 public:
  virtual ~InputModule() = default;
  virtual void ProcessInput(const std::vector<PointerSample>& samples) = 0;
};

}  // namespace yg
