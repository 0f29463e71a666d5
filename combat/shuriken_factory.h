#pragma once
// ShurikenFactory: makes projectiles: the first blueprint, at the target's placement, with the
// base damage, halved (rounded down) when the aimed target was no farther than
// distanceThreshold.

#include <string_view>

#include "foundation/factory.h"
#include "platform/content/template.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class ShurikenFactory : public Factory<Template> {
 public:
  static constexpr std::string_view kKindName = "ShurikenFactory";

  Ref<SharedValue<int>> shurikenBaseDamage;
  Ref<SharedValue<float>> targetDistance;
  float distanceThreshold = 0;
  Ref<SceneObject> shuriken;

  int ShurikenBaseDamage() const { return shurikenBaseDamage.Get() ? shurikenBaseDamage.Get()->Value() : 0; }
  SceneObject* Spawn(Template* blueprint, SceneObject* target) override;
  using Factory<Template>::Spawn;

  static void Describe(KindBuilder<ShurikenFactory>& k);
};

}  // namespace yg
