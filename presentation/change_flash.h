#pragma once
// ChangeFlash: shows a canvas group for a moment each time an int value changes, then fades it
// out (a gold delta under the gold count: "+4" after a kill, gone a second later). The group is
// hidden until the first change after the flash is created, so a value reset before that (a new
// run's gold) shows nothing.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "presentation/value_event.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class ChangeFlash : public Component {
 public:
  static constexpr std::string_view kKindName = "ChangeFlash";
  static void Describe(KindBuilder<ChangeFlash>& k);

  Ref<CanvasGroup> canvasGroup;
  Ref<SharedValue<int>> variable;
  // Seconds the group stays fully shown after a change, then seconds of its fade (real time).
  float shownFor = 1.0f;
  float fadeFor = 0.4f;

  // Shows the group again and starts its countdown (what a change does).
  void Flash();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<int>> subscription_;
};

}  // namespace yg
