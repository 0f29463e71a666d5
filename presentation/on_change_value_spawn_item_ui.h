#pragma once
// OnChangeValueSpawnItemUI: puts a new-item notice under a rectangle each time an event brings
// an item id.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "presentation/value_event.h"

namespace yg {

class RectTransform;
class Template;
template <typename T>
class KindBuilder;

class OnChangeValueSpawnItemUI : public Component {
 public:
  static constexpr std::string_view kKindName = "OnChangeValueSpawnItemUI";
  static void Describe(KindBuilder<OnChangeValueSpawnItemUI>& k);

  Ref<RectTransform> parent;
  // A template whose root carries a NewEquipementUI.
  Ref<Template> template_;
  Ref<SharedEvent<std::string>> sharedEvent;

  void Spawn(const std::string& id);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<std::string>> subscription_;
};

}  // namespace yg
