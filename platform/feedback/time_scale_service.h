#pragma once
// TimeScaleService: the feedback library's time-scale change. Sets the engine's global time
// scale, either held until changed again (duration <= 0) or for a duration of unscaled time
// after which the scale returns to what it was before; with `lerp` the scale moves towards the
// target at `lerpSpeed` per unscaled second instead of jumping. Stepped by the engine every
// frame with the unscaled delta.

namespace yg {

struct Time;

class TimeScaleService {
 public:
  explicit TimeScaleService(Time& time) : time_(time) {}

  void SetTimeScale(float scale, float duration = 0, bool lerp = false, float lerpSpeed = 1);
  // Back to a time scale of 1 at once, ending any timed change.
  void Reset();
  // The scale being reached (the current one when nothing is under way).
  float Target() const { return target_; }
  bool IsTimed() const { return timed_; }

  void Step(float unscaledDelta);

 private:
  Time& time_;
  float target_ = 1;
  float restore_ = 1;
  float remaining_ = 0;
  float lerpSpeed_ = 1;
  bool timed_ = false;
  bool lerp_ = false;
};

}  // namespace yg
