#pragma once
// IntDeltaTextMesh: a label showing the last change of an int value (new minus previous),
// written with a numeric pattern such as "+#;-#;0" (positive;negative;zero sections, '#' and
// '0' standing for the digits, everything else shown as it is).

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class Text;
template <typename T>
class KindBuilder;

class IntDeltaTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "IntDeltaTextMesh";
  static void Describe(KindBuilder<IntDeltaTextMesh>& k);

  Ref<Text> textMesh;
  Ref<SharedValue<int>> variable;
  ValueRef<std::string> format;

  void UpdateUI(int newValue, int oldValue);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;
  void RemapReferences(const ReferenceMap& map) override;

  // `value` written with `pattern` into `out` (decimal when the pattern is empty).
  static void FormatNumber(int value, std::string_view pattern, std::string& out);

 private:
  struct State {
    Ref<SharedValue<int>> subscribed;
    CallbackId id = 0;
    std::string buffer;
  };
  RunState<State> state_;
};

}  // namespace yg
