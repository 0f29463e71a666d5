/*
 * Follows battles through their events, keeping counts and passing a line of text for each notable
 * event to the report callback. Start subscribes to the shared assets, WatchScene attaches to the
 * areas, attack spots and jars of a scene, and an enemy is attached to when it first occupies a
 * spot. Each watched enemy has an entry holding its spot and its last stroke, which lets separate
 * events be joined into one line. Listeners find that entry anew each time.
 */
#include "app/scenarios/battle_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/scenarios/object_path.h"
#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/direction.h"
#include "combat/health.h"
#include "combat/jar_area.h"
#include "platform/reactive.h"

namespace yg::scenarios {

namespace {

// Hit points as a player reads them: a fatal hit's overshoot shows as 0.
std::string HealthText(const Health* health) {
  // With -5 of 30 left this reads "0/30 hp".
  return health ? fmt::format("{}/{} hp", std::max(health->CurrentHealth(), 0), health->MaxHealth()) : std::string("?");
}

bool Alive(const SceneObject* enemy) {
  const Health* health = enemy ? enemy->GetComponent<Health>() : nullptr;
  return health && health->IsAlive();
}
}  // namespace

BattleWatch::BattleWatch(Engine& engine, Report report) : engine_(engine), report_(std::move(report)) {}

// Ends the asset subscriptions, whose callbacks hold `this` and must not run after the watch is
// gone. The assets are looked up again, so one that is missing is simply passed over.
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
  // Subscribes without replay, so the amount already owned at the start is not reported as loot.
  // The literals passed as `what` outlive the callback that keeps the pointer.
  auto watchValue = [this](const char* id, const char* what, CallbackId& subscription) {
    auto* value = engine_.Assets().Find<SharedValue<int>>(id);
    if (!value) return;
    subscription = value->OnChanged().Subscribe(
        [this, value, what](const int& now) {
          // Going from 30 to 42 reports +12; spending from 42 down to 20 gives -22 and is left
          // out.
          const int gained = now - value->PreviousValue();
          if (gained > 0) report_(fmt::format("loot given: +{} {} (now {})", gained, what, now));
        },
        /*replay=*/false);
  };
  watchValue("PlayerGold", "gold", goldId_);
  watchValue("PlayerExperience", "experience", experienceId_);
}

// Can be called repeatedly with the same hero: the early return prevents a second listener, which
// would count the damage twice.
void BattleWatch::WatchHero(Health* hero) {
  if (!hero || hero_.Get() == hero) return;
  hero_ = hero;
  hero->OnHurt.AddListener([this](int damage) {
    counts_.damageTaken += damage;
    report_(fmt::format("damage taken: {}, hero at {}", damage, HealthText(hero_.Get())));
  });
}

// Adds listeners without checking for earlier ones, so call it once per scene; a second call would
// count each event twice. Inactive objects are included, because an area or jar may become active
// only later.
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
      // A reference rather than the raw pointer, so the listeners can tell when the spot no longer
      // exists.
      Ref<BattleNode> spot(node);
      node->OnOccupied.AddListener([this, spot](SceneObject* enemy) {
        if (!enemy || !spot) return;
        ++counts_.enemiesSent;
        // An enemy sent again gets its existing entry back, with only the spot replaced, so its
        // listeners are not added twice.
        WatchEnemy(*enemy).spot = spot;
        Health* health = enemy->GetComponent<Health>();
        report_(fmt::format("enemy sent: {} ({}) to {}", enemy->Name(), HealthText(health), spot->Owner().Name()));
      });
      node->OnLeft.AddListener([this, spot] {
        // The spot is freed by a return home, or by a death (told by "enemy died").
        for (Watched& w : enemies_)
          if (w.spot.Get() == spot.Get() && w.enemy && spot) {
            // Cleared for the dead as well as the living, but only a living enemy is reported as
            // returning home.
            w.spot = nullptr;
            if (Alive(w.enemy.Get()))
              report_(fmt::format("enemy returns home: {} from {}", w.enemy->Name(), spot->Owner().Name()));
          }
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

// Returns the entry of an enemy, creating it and attaching the listeners the first time. The
// listeners capture a reference to the enemy instead of its entry, since entries are erased once
// their enemy is gone. For the same reason, callers should not keep the returned reference.
BattleWatch::Watched& BattleWatch::WatchEnemy(SceneObject& enemy) {
  for (Watched& w : enemies_)
    if (w.enemy.Get() == &enemy) return w;
  std::erase_if(enemies_, [](const Watched& w) { return !w.enemy; });
  Watched& watched = enemies_.emplace_back();
  watched.enemy = &enemy;
  Ref<SceneObject> self(&enemy);
  if (BattleMover* mover = enemy.GetComponent<BattleMover>())
    mover->OnAttackNode.AddListener([this, self] {
      const Watched* w = Find(self.Get());
      if (!w || !w->spot || !Alive(self.Get())) return;  // a mover sent home without being sent raises it too
      report_(fmt::format("enemy winds up: {} at {}", self->Name(), w->spot->Owner().Name()));
    });
  Damageable* damageable = enemy.GetComponent<Damageable>();
  // Without a Damageable no stroke can become pending, so a listener on the health would have
  // nothing to report.
  if (!damageable) return watched;
  // A hit arrives as two events: the direction is stored here, and the health's listener below
  // adds the amount and writes the line. The count rises already at this first event.
  damageable->onDamageDirection.AddListener([this, self](Direction direction) {
    ++counts_.hitsLanded;
    // Raised before the hit's amount reaches the health: the health's hurt reports it.
    if (Watched* w = Find(self.Get())) {
      w->stroke = direction;
      w->strokePending = true;
    }
  });
  damageable->onProtect.AddListener([this, self] {
    ++counts_.hitsBlocked;
    report_(fmt::format("hit blocked by the shield of {}", self ? self->Name() : "?"));
  });
  if (Health* health = enemy.GetComponent<Health>())
    health->OnHurt.AddListener([this, self](int damage) {
      Watched* w = Find(self.Get());
      // Damage not preceded by a stroke is ignored here. Clearing the flag ties each stored
      // direction to a single report, so later damage of another kind is not credited to an old
      // stroke.
      if (!w || !w->strokePending) return;
      w->strokePending = false;
      report_(fmt::format("hit landed: {} stroke on {} for {} damage ({})", DirectionName(w->stroke), self->Name(),
                          damage, HealthText(self->GetComponent<Health>())));
    });
  return watched;
}

BattleWatch::Watched* BattleWatch::Find(const SceneObject* enemy) {
  // Needed because an entry whose enemy is gone also yields null, and would otherwise match a null
  // argument.
  if (!enemy) return nullptr;
  for (Watched& w : enemies_)
    if (w.enemy.Get() == enemy) return &w;
  return nullptr;
}

}  // namespace yg::scenarios
