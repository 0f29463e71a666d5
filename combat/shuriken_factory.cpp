/*
 * Lets the base factory make the projectile, then sets the damage on its Damager. Base damage and
 * distance are read from shared values during the spawn, so they must be up to date before it;
 * later changes do not reach a projectile already made.
 */
#include "combat/shuriken_factory.h"

#include <cmath>

#include "combat/damager.h"
#include "foundation/factory_kind.h"

namespace yg {

void ShurikenFactory::Describe(KindBuilder<ShurikenFactory>& k) {
  Factory<Template>::DescribeFactory(k);
  k.Field("shurikenBaseDamage", &ShurikenFactory::shurikenBaseDamage);
  k.Field("targetDistance", &ShurikenFactory::targetDistance);
  k.Field("distanceThreshold", &ShurikenFactory::distanceThreshold);
}

SceneObject* ShurikenFactory::Spawn(Template*, SceneObject* target) {
  // Whatever blueprint was selected, the first one is thrown.
  Template* first = blueprints.empty() ? nullptr : blueprints.front().Get();
  SceneObject* made = Factory<Template>::Spawn(first, target);
  // Stored before the null check, so a failed spawn does not leave the previous projectile here.
  shuriken = made;
  if (!made) return nullptr;
  Damager* damager = made->GetComponent<Damager>();
  if (!damager) return made;
  int damage = ShurikenBaseDamage();
  const float distance = targetDistance.Get() ? targetDistance.Get()->Value() : 0.0f;
  // A distance equal to the threshold also halves: base damage 7 becomes floor(3.5) = 3. An unset
  // targetDistance counts as 0.
  if (!(distance > distanceThreshold)) damage = static_cast<int>(std::floor(static_cast<double>(damage) * 0.5));
  damager->SetDamage(damage);
  return made;
}

}  // namespace yg
