/*
 * Turns an enemy table and a target object into a placed enemy, with a starting level taken from
 * the player's position on the run map.
 */
#include "combat/enemy_factory.h"

#include "combat/level.h"
#include "foundation/factory_kind.h"
#include "platform/reflect.h"

namespace yg {

void EnemyFactory::Describe(KindBuilder<EnemyFactory>& k) {
  Factory<EnemySpawner>::DescribeFactory(k);
  k.Field("playerNode", &EnemyFactory::playerNode);
  k.Field("autoLevelUp", &EnemyFactory::autoLevelUp);
}

SceneObject* EnemyFactory::Spawn(EnemySpawner* blueprint, SceneObject* target) {
  // A null blueprint, target, template or template root returns nullptr without a log, before
  // anything is instantiated.
  if (!blueprint || !target) return nullptr;
  const EnemySpawner::Spawner entry = blueprint->GetSelection();
  const Template* tmpl = entry.template_.Get();
  if (!tmpl || !tmpl->Root()) return nullptr;
  const Transform& at = target->GetTransform();
  SceneObject& enemy = GetEngine().Instantiate(*tmpl->Root(), at.Position(), at.Rotation(), target);
  enemy.SetName(tmpl->Root()->Name());
  // With the player on layer 3 and an additionalLevel of 2, the enemy's Level is given 5. An enemy
  // with no Level on itself or its children is still returned, just without a starting level.
  if (autoLevelUp)
    if (Level* level = enemy.GetComponentInChildren<Level>())
      level->LevelUpOnStart(PlayerLayer() + blueprint->additionalLevel);
  return &enemy;
}

int EnemyFactory::PlayerLayer() const {
  const NodeObject* holder = playerNode.Get();
  if (!holder || !holder->node) {
    LogWarning("EnemyFactory '" + Owner().Name() + "' : no current map node, enemies start at layer 0");
    return 0;
  }
  return holder->node->point.y;
}

}  // namespace yg
