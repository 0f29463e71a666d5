#pragma once
// SimpleToggle: flips an object's active state on request, while `activated` reads true.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class SceneObject;
template <typename T>
class KindBuilder;

class SimpleToggle : public Component {
 public:
  static constexpr std::string_view kKindName = "SimpleToggle";
  static void Describe(KindBuilder<SimpleToggle>& k);

  Ref<SceneObject> objectToToggle;
  ValueRef<bool> activated{true};

  void Toggle();
};

}  // namespace yg
