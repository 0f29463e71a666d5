#include "foundation/timer.h"

namespace yg {

void Timer::Start(float duration) {
  isComplete_ = false;
  endValue_ = duration;
  value_ = 0.0f;
}

void Timer::Tick(float amount) {
  if (isComplete_) return;
  value_ += amount;
  if (value_ < endValue_) return;
  isComplete_ = true;
  value_ = endValue_;
  // Nothing of the timer is touched after the call, so the callback may restart the timer
  // or even destroy its owner.
  if (onCompleted_) onCompleted_();
}

}  // namespace yg
