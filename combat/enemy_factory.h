#pragma once
// EnemyFactory: a factory of enemies drawn from weighted enemy tables, each enemy starting at
// the level of the run's progress (the layer of the player's map node) plus its table's extra.

#include <string_view>

#include "foundation/enemy_spawner.h"
#include "foundation/factory.h"
#include "runmap/node_object.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyFactory : public Factory<EnemySpawner> {
 public:
  static constexpr std::string_view kKindName = "EnemyFactory";
  // Describes its authored fields and those of the factory.
  static void Describe(KindBuilder<EnemyFactory>& k);

  // The player node asset: the player's current node of the run map.
  Ref<NodeObject> playerNode;
  // Give each enemy its starting level.
  bool autoLevelUp = true;

  // Draws an entry of `blueprint` and instantiates its template at `target`, as a child of
  // it; queues the enemy's starting level on its Level. nullptr when the entry has no template.
  SceneObject* Spawn(EnemySpawner* blueprint, SceneObject* target) override;
  using Factory<EnemySpawner>::Spawn;

  // The layer of the player's current map node; 0, with a warning, when there is none.
  int PlayerLayer() const;
};

}  // namespace yg
