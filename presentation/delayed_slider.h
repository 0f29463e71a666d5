#pragma once
// DelayedSlider: a trailing bar behind a slider. Its fill rectangle's upper anchor moves towards
// the slider's normalized value at no more than `maxSpeed` anchor units a second, in scaled or
// (with `unscaledTime`) real time.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/reactive/callback_list.h"

namespace yg {

class RectTransform;
class Slider;
template <typename T>
class KindBuilder;

class DelayedSlider : public Component {
 public:
  static constexpr std::string_view kKindName = "DelayedSlider";
  static void Describe(KindBuilder<DelayedSlider>& k);

  Ref<Slider> slider;
  Ref<RectTransform> fillRect;
  float maxSpeed = 1;
  bool unscaledTime = false;
  Vector2 target{1, 1};

  // The slider's maximum; 1 without a slider.
  float MaxValue() const;
  // The frame time the bar moves by.
  float Delta() const;
  void UpdateTarget(float value);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct State {
    Ref<Slider> subscribed;
    CallbackId id = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
