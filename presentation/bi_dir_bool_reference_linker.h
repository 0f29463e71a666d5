#pragma once
// BiDirBoolReferenceLinker: reverses a horizontal layout's order while a bool value is true
// (a left-handed layout, say).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "presentation/value_event.h"

namespace yg {

class HorizontalLayoutGroup;
template <typename T>
class KindBuilder;

class BiDirBoolReferenceLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "BiDirBoolReferenceLinker";
  static void Describe(KindBuilder<BiDirBoolReferenceLinker>& k);

  Ref<HorizontalLayoutGroup> bidirHorizontal;
  Ref<SharedValue<bool>> isReverse;

  void SetReverse(bool reverse);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<bool>> subscription_;
};

}  // namespace yg
