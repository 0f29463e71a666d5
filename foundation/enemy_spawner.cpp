/*
 * Exposes a weighted table of templates to authored content and draws single entries from it.
 */
#include "foundation/enemy_spawner.h"

#include "foundation/array_utility.h"
#include "platform/reflect.h"

namespace yg {

void EnemySpawner::Spawner::Describe(KindBuilder<Spawner>& k) {
  // The member has a trailing underscore because template is a C++ keyword; authored content uses
  // the plain word.
  k.Field("template", &Spawner::template_);
  k.Field("weight", &Spawner::weight);
}

void EnemySpawner::Describe(KindBuilder<EnemySpawner>& k) {
  k.Field("id", &EnemySpawner::id);
  k.Field("spawners", &EnemySpawner::spawners);
  k.Field("additionalLevel", &EnemySpawner::additionalLevel).Range(-1000, 1000);
}

EnemySpawner::Spawner EnemySpawner::GetSelection() const {
  // Returned as a copy, so the caller's entry does not depend on the table staying unchanged.
  if (const Spawner* chosen = ArrayUtility::RandomProportionalSelection(spawners)) return *chosen;
  return Spawner{};
}

}  // namespace yg
