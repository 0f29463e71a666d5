#pragma once
// TimeScaleService: who sets the engine's global time scale.
//
// Two kinds of setter share it. The feedback library's time-scale change (SetTimeScale) is held
// until changed again (duration <= 0) or for a duration of unscaled time after which the scale
// returns to what it was before; with `lerp` the scale moves towards the target at `lerpSpeed`
// per unscaled second instead of jumping. Above it, owners hold a layer of their own (Hold,
// Release): while any layer is held the highest one sets the scale, whatever the layers below it
// or the feedback change do, and releasing it uncovers the next one down. So a slow motion that
// ends while the game is paused leaves the pause in place, and only the pause's owner undoes it.
// Stepped by the engine every frame with the unscaled delta.

#include <array>
#include <cstddef>
#include <cstdint>

namespace yg {

struct Time;

// Layers of the time scale, lowest first.
enum class TimeScaleLayer : uint8_t { Slowdown = 0, Pause = 1 };

class TimeScaleService {
 public:
  explicit TimeScaleService(Time& time) : time_(time) {}

  void SetTimeScale(float scale, float duration = 0, bool lerp = false, float lerpSpeed = 1);
  // The feedback change back to a scale of 1 at once, ending any timed change, and every layer
  // below the pause released: a pause stays until its owner lifts it.
  void Reset();
  // The scale the feedback change is reaching (its current one when nothing is under way).
  float Target() const { return target_; }
  bool IsTimed() const { return timed_; }

  // Holds `layer` at `scale` (0 or more) until released; holding it again changes its scale.
  void Hold(TimeScaleLayer layer, float scale);
  void Release(TimeScaleLayer layer);
  bool Held(TimeScaleLayer layer) const { return layers_[Index(layer)].held; }

  void Step(float unscaledDelta);

 private:
  struct Layer {
    bool held = false;
    float scale = 1;
  };
  static constexpr std::size_t Index(TimeScaleLayer layer) { return static_cast<size_t>(layer); }
  const Layer* Top() const;
  // The feedback change's own scale: the engine's while no layer is held (it may have been set
  // directly), the one kept aside otherwise.
  float Base() const;
  void SetBase(float scale);
  void Apply();

  Time& time_;
  std::array<Layer, 2> layers_{};
  float base_ = 1;
  float target_ = 1;
  float restore_ = 1;
  float remaining_ = 0;
  float lerpSpeed_ = 1;
  bool timed_ = false;
  bool lerp_ = false;
};

}  // namespace yg
