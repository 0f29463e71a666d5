#pragma once
// IntInstanceTextMesh: a label showing the value of a per-object int instance (an enemy's own
// hit points, say), following the instance's run-time copy while enabled.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value_instance.h"
#include "presentation/value_event.h"

namespace yg {

class Text;
template <typename T>
class KindBuilder;

class IntInstanceTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "IntInstanceTextMesh";
  static void Describe(KindBuilder<IntInstanceTextMesh>& k);

  Ref<Text> textMesh;
  Ref<SharedValueInstance<int>> instance;

  void UpdateUI(int value);

  void OnEnabled() override;
  void OnFirstRun() override;
  void OnDisabled() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  struct State {
    EventSubscription<int> subscription;
    std::string buffer;
  };
  RunState<State> state_;
};

}  // namespace yg
