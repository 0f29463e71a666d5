#pragma once
// BoolSwitchUI: a settings switch. A press (`Flip`) turns a bool value over; its mark (a check
// drawn on the button) is shown while the value is true, from the first run and on every change.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "presentation/value_event.h"

namespace yg {

class SceneObject;
template <typename T>
class KindBuilder;

class BoolSwitchUI : public Component {
 public:
  static constexpr std::string_view kKindName = "BoolSwitchUI";
  static void Describe(KindBuilder<BoolSwitchUI>& k);

  Ref<SharedValue<bool>> variable;
  Ref<SceneObject> mark;

  void Flip();

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  void Show(bool on);
  RunState<EventSubscription<bool>> subscription_;
};

}  // namespace yg
