/*
 * Gives derived kinds one work method, ManualUpdate, run from whichever engine hook the `update`
 * field selects. All three hooks are entered and compare the field each time, so a change takes
 * effect at the next hook. A derived kind that overrides a hook must call the base version, or
 * ManualUpdate no longer runs from it.
 */
#include "foundation/update_selection_component.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void UpdateSelectionComponent::ManualUpdate(float /*delta*/) {}

float UpdateSelectionComponent::GetDelta() const {
  const Time& time = GetEngine().GetTime();
  // The delta is chosen independently of the moment: Late with Fixed passes fixedDeltaTime once
  // per late frame.
  switch (delta) {
    case DeltaType::Default: return time.deltaTime;
    case DeltaType::Fixed: return time.fixedDeltaTime;
    case DeltaType::Smooth: return time.smoothDeltaTime;
    case DeltaType::Unscaled: return time.unscaledDeltaTime;
    case DeltaType::FixedUnscaled: return time.fixedUnscaledDeltaTime;
  }
  return 0.0f;
}

void UpdateSelectionComponent::OnFrame() {
  if (update == UpdateType::Default) ManualUpdate(GetDelta());
}

void UpdateSelectionComponent::OnFixedStep() {
  if (update == UpdateType::Fixed) ManualUpdate(GetDelta());
}

void UpdateSelectionComponent::OnLateFrame() {
  if (update == UpdateType::Late) ManualUpdate(GetDelta());
}

void UpdateSelectionComponent::Describe(KindBuilder<UpdateSelectionComponent>& k) {
  k.Field("update", &UpdateSelectionComponent::update);
  k.Field("delta", &UpdateSelectionComponent::delta);
}

}  // namespace yg
