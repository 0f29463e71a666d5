/*
 * Turns a defeated enemy object into one point of progress on its kind's encyclopedia entry. The
 * object overload finds the kind through EnemyLinker and calls the kind overload, which hands the
 * entry to the base class.
 */
#include "progression/enemy_encyclopedia_progress.h"

#include "combat/enemy.h"
#include "combat/enemy_linker.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void EnemyEncyclopediaProgress::AddProgress(const Enemy* kind, int progress) {
  if (!kind) return;
  // Stored even when null; the base call then adds nothing.
  entry = kind->encyclopediaEntry;
  EncyclopediaProgress::AddProgress(entry.Get(), progress);
}

void EnemyEncyclopediaProgress::AddProgress(SceneObject* enemy) {
  const EnemyLinker* linker = enemy ? enemy->GetComponent<EnemyLinker>() : nullptr;
  if (linker) AddProgress(linker->enemy.Get(), 1);
}

void EnemyEncyclopediaProgress::Describe(KindBuilder<EnemyEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  // The cast picks the SceneObject overload, since the name alone is ambiguous.
  k.Op("AddProgress",
       static_cast<void (EnemyEncyclopediaProgress::*)(SceneObject*)>(&EnemyEncyclopediaProgress::AddProgress));
}

}  // namespace yg
