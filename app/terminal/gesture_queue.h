#pragma once
// GestureQueue: pointer gestures a shortcut key makes, played over the next frames as a hand
// would: a tap is a press and a release one frame apart, a stroke a press, moves across three
// frames and a release (a long one strikes, a short one flicks the shield). Gestures queue one
// after another.

#include <vector>

#include "app/terminal/input_feed.h"
#include "platform/math.h"

namespace yg::terminal {

class GestureQueue {
 public:
  // The pointer the shortcuts use: the mouse's left button.
  static constexpr int kPointer = -1;

  GestureQueue() { pending_.reserve(64); }
  void Tap(Vector2 at);
  void Stroke(Vector2 from, Vector2 to);
  // Feeds the reports due this frame and moves on one frame.
  void Feed(InputFeed& feed);
  bool Busy() const { return !pending_.empty(); }

 private:
  struct Pending {
    long frame;
    InputReport report;
  };
  long Start() const;
  void Add(long frame, InputReport::Kind kind, Vector2 at);

  std::vector<Pending> pending_;
  long frame_ = 0;
};

}  // namespace yg::terminal
