#pragma once
// SceneObjectHook: publishes its own object through a shared value.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

// Sets sceneObjectVariable to its own object when created, each time it is enabled and when it
// first runs, so other code can reach the object through the value.
class SceneObjectHook : public Component {
 public:
  static constexpr std::string_view kKindName = "SceneObjectHook";
  // Describes its authored fields.
  static void Describe(KindBuilder<SceneObjectHook>& k);

  Ref<SharedObjectValue> sceneObjectVariable;

  void OnCreated() override { Publish(); }
  void OnEnabled() override { Publish(); }
  void OnFirstRun() override { Publish(); }

 private:
  void Publish();
};

}  // namespace yg
