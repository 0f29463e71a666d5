#pragma once
// UIPool: objects shown exactly while their bool values are true, followed while enabled.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class SceneObject;
template <typename T>
class KindBuilder;

class UIPool : public Component {
 public:
  static constexpr std::string_view kKindName = "UIPool";
  static void Describe(KindBuilder<UIPool>& k);

  struct UI {
    Ref<SceneObject> sceneObject;
    Ref<SharedValue<bool>> boolVariable;
    // Follows the value's changes (the id is the subscription to drop later).
    CallbackId Register();
    void Unregister(CallbackId id);
    // The object is active exactly when the value is true.
    void UpdateState();
    static void Describe(KindBuilder<UI>& k);
  };
  std::vector<UI> uis;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  RunState<std::vector<CallbackId>> subscriptions_;
};

}  // namespace yg
