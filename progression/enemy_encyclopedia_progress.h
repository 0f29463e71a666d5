#pragma once
// EnemyEncyclopediaProgress: gives progress to the entry of a defeated enemy's kind (the Enemy
// its EnemyLinker reads), one point a defeat. Wired to the enemies' death event.

#include <string_view>

#include "progression/encyclopedia_progress.h"

namespace yg {

class Enemy;
class SceneObject;
template <typename T>
class KindBuilder;

class EnemyEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "EnemyEncyclopediaProgress";
  static void Describe(KindBuilder<EnemyEncyclopediaProgress>& k);

  // Remembers the kind's entry and adds `progress` to it, if it has one.
  void AddProgress(const Enemy* kind, int progress);
  // For the kind of the enemy object (its EnemyLinker's enemy); an object without one gives
  // nothing.
  void AddProgress(SceneObject* enemy);
};

}  // namespace yg
