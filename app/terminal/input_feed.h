#pragma once
// InputFeed: the one way the front end reports input to the engine. It forwards key and
// pointer reports to the engine's Input and keeps the reports of the current frame, so a
// recording can write them and a replay can feed them again.

#include <vector>

#include "platform/input.h"

namespace yg::terminal {

struct InputReport {
  // Screen: the screen's new size in `position` (a browser window resized; set by the caller).
  // Hidden: the game went to the background (position.x 1) or came back (0); the application's
  // pause moment, kept in recordings so a replay pauses where the game did.
  enum class Kind : uint8_t { Down, Move, Up, Key, Screen, Hidden };
  Kind kind = Kind::Key;
  int pointerId = -1;
  Vector2 position;
  KeyCode key = KeyCode::None;
};

class InputFeed {
 public:
  explicit InputFeed(Input& input) : input_(input) { frame_.reserve(Input::kMaxSamples + 16); }

  void Down(int id, Vector2 p) { Report({InputReport::Kind::Down, id, p, KeyCode::None}); }
  void Move(int id, Vector2 p) { Report({InputReport::Kind::Move, id, p, KeyCode::None}); }
  void Up(int id, Vector2 p) { Report({InputReport::Kind::Up, id, p, KeyCode::None}); }
  // A key pressed this frame and released at the start of the next.
  void Tap(KeyCode key) { Report({InputReport::Kind::Key, -1, {}, key}); }

  // Feeds one report to the engine (also used by a replay).
  void Report(const InputReport& r);
  // The reports since the last Clear.
  const std::vector<InputReport>& Frame() const { return frame_; }
  void Clear() { frame_.clear(); }

 private:
  Input& input_;
  std::vector<InputReport> frame_;
};

}  // namespace yg::terminal
