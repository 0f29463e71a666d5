/*
 * Turns a tap or a stroke into reports stamped with frame numbers, which Feed passes on once its
 * own frame count reaches them.
 */
#include "app/terminal/gesture_queue.h"

#include <algorithm>

namespace yg::terminal {

long GestureQueue::Start() const {
  // Starts one before the current frame: at frame 10 an empty queue gives 10, and one with reports
  // up to frame 13 gives 14.
  long last = frame_ - 1;
  for (const Pending& p : pending_) last = std::max(last, p.frame);
  return last + 1;
}

void GestureQueue::Add(long frame, InputReport::Kind kind, Vector2 at) {
  if (pending_.size() >= pending_.capacity()) return;  // a key held down: drop what does not fit
  pending_.push_back({frame, {kind, kPointer, at, KeyCode::None}});
}

void GestureQueue::Tap(Vector2 at) {
  const long f = Start();
  Add(f, InputReport::Kind::Down, at);
  Add(f + 1, InputReport::Kind::Up, at);
}

void GestureQueue::Stroke(Vector2 from, Vector2 to) {
  const long f = Start();
  Add(f, InputReport::Kind::Down, from);
  for (int k = 1; k <= 3; ++k) Add(f + k, InputReport::Kind::Move, Vector2::Lerp(from, to, k / 3.0f));
  // Queued after the last move of the same frame, so Feed reports the end point before the
  // release.
  Add(f + 3, InputReport::Kind::Up, to);
}

void GestureQueue::Feed(InputFeed& feed) {
  for (const Pending& p : pending_)
    if (p.frame <= frame_) feed.Report(p.report);
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.frame <= frame_; }),
                 pending_.end());
  ++frame_;
}

}  // namespace yg::terminal
