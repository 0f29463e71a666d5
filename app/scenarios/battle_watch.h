#pragma once
// BattleWatch: follows the battles of the level scenes a run loads and writes what happens in
// them as run lines (enemy sent, its wind-up, hit landed with the damage dealt or blocked,
// damage taken, the enemy's return home, enemy died, loot given, area completed, the jar's
// outcome), keeping the counts for the run's summary.
//
// It reads the content's conventions: the hero object "Hero" (with a Health) in the scene
// "Game", and the assets "EnemyDied" (SharedEvent<SceneObject>), "PlayerGold" and
// "PlayerExperience" (SharedValue<int>); whichever is missing is simply not reported.

#include <functional>
#include <string>
#include <vector>

#include "combat/direction.h"
#include "platform/engine.h"
#include "platform/reactive/callback_list.h"

namespace yg {
class BattleArea;
class BattleNode;
class JarArea;
class Health;
}  // namespace yg

namespace yg::scenarios {

struct BattleCounts {
  int enemiesSent = 0;
  int hitsLanded = 0;
  int hitsBlocked = 0;
  int damageTaken = 0;
  int enemiesKilled = 0;
  int areasCompleted = 0;
  int jarsWon = 0;
  int jarsLost = 0;
};

class BattleWatch {
 public:
  using Report = std::function<void(const std::string&)>;
  BattleWatch(Engine& engine, Report report);
  ~BattleWatch();
  BattleWatch(const BattleWatch&) = delete;
  BattleWatch& operator=(const BattleWatch&) = delete;

  // Subscribes to the shared assets; call once the content is loaded.
  void Start();
  // Subscribes to the battle areas, attack nodes and jars of a newly loaded level scene.
  void WatchScene(Scene& scene);
  // Subscribes to the hero's health once it exists; safe to call every frame.
  void WatchHero(Health* hero);

  const BattleCounts& Counts() const { return counts_; }
  // The counts of a kept run put back.
  void RestoreCounts(const BattleCounts& counts) { counts_ = counts; }
  // The battle areas and jars of the scenes watched so far (destroyed ones read as none).
  const std::vector<Ref<BattleArea>>& Areas() const { return areas_; }
  const std::vector<Ref<JarArea>>& Jars() const { return jars_; }

 private:
  // An enemy seen at an attack spot: the spot it was sent to (none once it left) and the
  // stroke whose damage its health has yet to take.
  struct Watched {
    Ref<SceneObject> enemy;
    Ref<BattleNode> spot;
    Direction stroke = Direction::None;
    bool strokePending = false;
  };
  Watched& WatchEnemy(SceneObject& enemy);
  Watched* Find(const SceneObject* enemy);

  Engine& engine_;
  Report report_;
  BattleCounts counts_;
  std::vector<Ref<BattleArea>> areas_;
  std::vector<Ref<JarArea>> jars_;
  std::vector<Watched> enemies_;
  Ref<Health> hero_;
  CallbackId diedId_ = 0, goldId_ = 0, experienceId_ = 0;
};

}  // namespace yg::scenarios
