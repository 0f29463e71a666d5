#pragma once
// Timer: a progress counter advanced by hand that calls back once when it reaches its end.

#include <functional>

namespace yg {

// A plain value type held inside its owner. It never reads a clock: the owner calls Tick with
// whatever amount it likes (scaled or unscaled frame time, a multiple of it, fixed steps).
// A constructed timer is complete (idle) and ignores ticks until Start is called.
// Copying a timer copies its whole state, callback included.
class Timer {
 public:
  // The completion callback: no arguments, no result.
  using OnComplete = std::function<void()>;

  // An idle timer of `duration`, with no callback.
  explicit Timer(float duration = 0.0f) : endValue_(duration) {}

  // Replaces the completion callback (an empty one means none).
  void Assign(OnComplete onComplete) { onCompleted_ = std::move(onComplete); }
  // Runs again from 0 towards `duration`; keeps the callback. Restarts a running timer.
  void Start(float duration);
  // Adds `amount` to the progress. On reaching the end the timer completes, its progress is
  // clamped to the end and then the callback runs once; the state is final before the call,
  // so the callback may Start the timer again. A complete timer ignores every tick.
  void Tick(float amount);

  // Progress so far, 0 up to the duration.
  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }
  // True when idle or finished.
  bool IsComplete() const { return isComplete_; }
  void SetIsComplete(bool isComplete) { isComplete_ = isComplete; }
  // The completion callback, empty when none.
  const OnComplete& OnCompleted() const { return onCompleted_; }
  // The duration of the current (or last) period, read-only.
  float EndValue() const { return endValue_; }

 private:
  float endValue_;
  float value_ = 0.0f;
  bool isComplete_ = true;
  OnComplete onCompleted_;
};

}  // namespace yg
