#pragma once
// OnChangeValueSpawnUI: puts a copy of a template under a rectangle each time an event fires.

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

class OnChangeValueSpawnUI : public Component {
 public:
  static constexpr std::string_view kKindName = "OnChangeValueSpawnUI";
  static void Describe(KindBuilder<OnChangeValueSpawnUI>& k);

  Ref<RectTransform> parent;
  Ref<Template> template_;
  Ref<SharedEvent<>> sharedEvent;

  void Spawn();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<void>> subscription_;
};

}  // namespace yg
