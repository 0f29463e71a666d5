#include "app/scenarios/battle_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/scenarios/object_path.h"
#include "combat/battle_area.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/direction.h"
#include "combat/health.h"
#include "combat/jar_area.h"
#include "platform/reactive.h"

namespace yg::scenarios {

namespace {

std::string HealthText(const Health* health) {
  return health ? fmt::format("{}/{} hp", health->CurrentHealth(), health->MaxHealth()) : std::string("?");
}
}  // namespace

BattleWatch::BattleWatch(Engine& engine, Report report) : engine_(engine), report_(std::move(report)) {}

BattleWatch::~BattleWatch() {
  if (auto* died = engine_.Assets().Find<SceneObjectEvent>("EnemyDied")) died->Unsubscribe(diedId_);
  if (auto* gold = engine_.Assets().Find<SharedValue<int>>("PlayerGold")) gold->OnChanged().Unsubscribe(goldId_);
  if (auto* xp = engine_.Assets().Find<SharedValue<int>>("PlayerExperience")) xp->OnChanged().Unsubscribe(experienceId_);
}

void BattleWatch::Start() {
  if (auto* died = engine_.Assets().Find<SceneObjectEvent>("EnemyDied"))
    diedId_ = died->Subscribe(
        [this](const Ref<SceneObject>& enemy) {
          ++counts_.enemiesKilled;
          report_("enemy died: " + (enemy ? ObjectPath(*enemy) : std::string("(gone)")));
        },
        /*replay=*/false);
  auto watchValue = [this](const char* id, const char* what, CallbackId& subscription) {
    auto* value = engine_.Assets().Find<SharedValue<int>>(id);
    if (!value) return;
    subscription = value->OnChanged().Subscribe(
        [this, value, what](const int& now) {
          const int gained = now - value->PreviousValue();
          if (gained > 0) report_(fmt::format("loot given: +{} {} (now {})", gained, what, now));
        },
        /*replay=*/false);
  };
  watchValue("PlayerGold", "gold", goldId_);
  watchValue("PlayerExperience", "experience", experienceId_);
}

void BattleWatch::WatchHero(Health* hero) {
  if (!hero || hero_.Get() == hero) return;
  hero_ = hero;
  hero->OnHurt.AddListener([this](int damage) {
    counts_.damageTaken += damage;
    report_(fmt::format("damage taken: {}, hero at {}", damage, HealthText(hero_.Get())));
  });
}

void BattleWatch::WatchScene(Scene& scene) {
  for (const auto& root : scene.Roots()) {
    std::vector<BattleArea*> areas;
    root->GetComponentsInChildren(areas, /*includeInactive=*/true);
    for (BattleArea* area : areas) {
      areas_.emplace_back(area);
      area->SubscribeOnCompleted([this, area](int) {
        ++counts_.areasCompleted;
        report_("area completed: " + ObjectPath(area->Owner()));
      });
    }
    std::vector<BattleNode*> nodes;
    root->GetComponentsInChildren(nodes, /*includeInactive=*/true);
    for (BattleNode* node : nodes) {
      if (node->nodeType != BattleNode::NodeType::Attack) continue;
      node->OnOccupied.AddListener([this, node](SceneObject* enemy) {
        if (!enemy) return;
        ++counts_.enemiesSent;
        WatchEnemy(*enemy);
        Health* health = enemy->GetComponent<Health>();
        report_(fmt::format("enemy sent: {} ({}) to {}", enemy->Name(), HealthText(health), node->Owner().Name()));
      });
    }
    std::vector<JarArea*> jars;
    root->GetComponentsInChildren(jars, /*includeInactive=*/true);
    for (JarArea* jar : jars) {
      jars_.emplace_back(jar);
      jar->OnWin.AddListener([this] {
        ++counts_.jarsWon;
        report_("jar broken: won");
      });
      jar->OnLoose.AddListener([this] {
        ++counts_.jarsLost;
        report_("jar broken: lost, its battle wakes");
      });
    }
  }
}

void BattleWatch::WatchEnemy(SceneObject& enemy) {
  if (std::find(enemies_.begin(), enemies_.end(), &enemy) != enemies_.end()) return;
  enemies_.erase(std::remove_if(enemies_.begin(), enemies_.end(), [](const Ref<SceneObject>& e) { return !e; }),
                 enemies_.end());
  enemies_.emplace_back(&enemy);
  Damageable* damageable = enemy.GetComponent<Damageable>();
  if (!damageable) return;
  Ref<SceneObject> self(&enemy);
  damageable->onDamageDirection.AddListener([this, self](Direction direction) {
    ++counts_.hitsLanded;
    const Health* health = self ? self->GetComponent<Health>() : nullptr;
    // Raised before the hit's amount reaches the health: report what the enemy had.
    report_(fmt::format("hit landed: {} stroke on {} ({})", DirectionName(direction), self ? self->Name() : "?",
                        HealthText(health)));
  });
  damageable->onProtect.AddListener([this, self] {
    ++counts_.hitsBlocked;
    report_(fmt::format("hit blocked by the shield of {}", self ? self->Name() : "?"));
  });
}

}  // namespace yg::scenarios
