#pragma once
// MotionClip: one eased run from 0 to 1 over a duration, advanced by its owner each frame (the
// engine's easing kinds). Motion components keep a few of these by value, so that starting a
// move allocates nothing.

#include <algorithm>

#include "platform/tween/ease.h"

namespace yg {

struct MotionClip {
  float duration = 0;
  float elapsed = 0;
  Ease ease = Ease::Linear;
  bool running = false;

  void Start(float seconds, Ease how) {
    duration = seconds;
    elapsed = 0;
    ease = how;
    running = true;
  }
  void Stop() {
    running = false;
    elapsed = 0;
  }
  // Returns true while the clip still runs after this step.
  bool Advance(float dt) {
    if (!running) return false;
    elapsed += dt;
    if (duration <= 0 || elapsed >= duration) {
      elapsed = duration;
      running = false;
    }
    return running;
  }
  // Linear progress 0..1 (a clip of no duration is at its end).
  float Progress() const { return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f; }
  // Eased progress.
  float Value() const { return Evaluate(ease, Progress()); }
};

}  // namespace yg
