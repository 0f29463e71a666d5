#pragma once
// FloatStepUI: a setting's value shown as a percentage and moved by steps (the - and + buttons of
// a volume). The value stays within minimum..maximum on a whole number of steps, so repeated
// steps do not drift; every change of the value (a step, a load from the preferences) updates
// the label and raises onValueChanged (a mixer's parameter, say).

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class FloatStepUI : public Component {
 public:
  static constexpr std::string_view kKindName = "FloatStepUI";
  static void Describe(KindBuilder<FloatStepUI>& k);
  FloatStepUI() = default;
  FloatStepUI(const FloatStepUI& other)
      : Component(other),
        variable(other.variable),
        step(other.step),
        minimum(other.minimum),
        maximum(other.maximum),
        label(other.label),
        pre(other.pre),
        onValueChanged(other.onValueChanged) {}

  Ref<SharedValue<float>> variable;
  float step = 0.1f;
  float minimum = 0.0f;
  float maximum = 1.0f;
  Ref<Text> label;
  std::string pre;
  FloatSignal onValueChanged;

  void Increase() { Move(1); }
  void Decrease() { Move(-1); }
  // The value clamped to minimum..maximum and rounded to the nearest step.
  float Snap(float value) const;
  // The label shows pre and the value in whole percent ("80%"); onValueChanged gets the value.
  void UpdateUI(float value);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  void Move(int steps);
  Ref<SharedValue<float>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
