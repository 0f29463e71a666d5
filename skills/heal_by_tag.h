#pragma once
// HealByTag: heals the Health of the object carrying a tag (the hero), for what is carried to it
// by wiring (Idunn's orbs on arrival). A dead health heals nothing and the maximum caps it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

class HealByTag : public Component {
 public:
  static constexpr std::string_view kKindName = "HealByTag";
  static void Describe(KindBuilder<HealByTag>& k);

  ValueRef<std::string> tag;
  ValueRef<int> amount;

  // Heal(amount) on the first Health in the tagged object or its descendants; nothing (and a
  // warning when the object has no Health) otherwise.
  void Heal();

 private:
  std::vector<SceneObject*> scratch_;
};

}  // namespace yg
