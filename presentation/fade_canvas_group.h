#pragma once
// FadeCanvasGroup: a panel shown while a bool value is true. Each change fades the group's
// alpha in or out; interaction and pointer blocking follow the value at once.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/tween/ease.h"
#include "presentation/value_event.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class FadeCanvasGroup : public Component {
 public:
  static constexpr std::string_view kKindName = "FadeCanvasGroup";
  static void Describe(KindBuilder<FadeCanvasGroup>& k);

  Ref<CanvasGroup> canvasGroup;
  Ref<SharedValue<bool>> fade;
  float duration = 0.2f;
  Ease ease = Ease::Flash;
  bool initialActive = false;
  Signal<> onActiveComplete;
  Signal<> onDisableComplete;
  BoolSignal OnFadeChanged;
  bool interactable = true;
  bool blockRaycast = true;

  void UpdateUI(bool shown);
  void OnComplete();

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<bool>> subscription_;
};

}  // namespace yg
