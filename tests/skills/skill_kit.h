/*
 * Builds a small scene in which skills can be tried: a hero carries a child object with a trigger
 * sphere and the skill slot, and two enemies stand within its reach. The constructor wires slot,
 * action and event raiser to shared assets, then steps one frame, so a test starts with both
 * enemies already in contact. From there a test registers skills, writes an ID into the shared
 * equipped value and calls the slot, which resolves the ID through the same database. Used IDs
 * collect in a list, log lines in a sink.
 */
#pragma once
// A character with a skill slot whose trigger volume touches two enemies, stepped frame by frame.

#include <optional>
#include <string>
#include <vector>

#include "combat/health.h"
#include "combat/level.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/reactive.h"
#include "skills/skill_action.h"
#include "skills/skill_affected.h"
#include "skills/skill_database.h"
#include "skills/skill_slot.h"
#include "skills/statusable.h"
#include "skills/update_event_raiser.h"

namespace yg::skilltest {

// A frame time exact in binary, so that durations end on a known frame.
constexpr float kFrame = 0.125f;
// The slot's mask is a bit set, so layer 8 enters it as 1 << 8 = 256, while objects take the plain
// number.
constexpr int kEnemyLayer = 8;

struct SkillKit {
  SkillKit() {
    // Attached in the body, ahead of the setup below, so that lines logged while the scene is
    // built are captured too.
    attached.emplace(engine.Log(), log);
    // Leaves the list holding just what Skill() adds, which tests of random choice and unknown IDs
    // rely on.
    database.database.clear();
    raiser.event = &update;
    character.AddTag("Player");
    character.AddComponent<SkillAffected>();
    Health& health = character.AddComponent<Health>();
    health.maxHealth = 100;
    characterLevel = &character.AddComponent<Level>();
    characterLevel->level.UseConstant(3);
    character.AddComponent<Statusable>();
    SceneObject& range = character.CreateChild("Range");
    SphereCollider& volume = range.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 5;
    range.AddComponent<Rigidbody>();
    slot = &range.AddComponent<SkillSlot>();
    slot->database = &database;
    slot->skill = &equipped;
    slot->cooldown = &cooldown;
    slot->mask = 1 << kEnemyLayer;
    slot->mode = ColliderObserver<>::TriggerEnter | ColliderObserver<>::TriggerExit;
    // The listener keeps `this`, so a kit has to stay at one address for its whole life.
    slot->onUse.AddListener([this](const std::string& id) { uses.push_back(id); });
    action.database = &database;
    action.variable = &equipped;
    // Both enemies stand 2 units from the origin, well inside the radius of 5, on opposite sides.
    enemyA = &Enemy("EnemyA", {2, 0, 0});
    enemyB = &Enemy("EnemyB", {-2, 0, 0});
    effect.SetRoot(engine.CreateDetached("Flash"));
    engine.Step(kFrame);  // first runs, then the contacts of the volume
  }
  SceneObject& Enemy(const char* name, Vector3 at) {
    SceneObject& e = engine.CreateObject(name);
    e.AddTag("Enemy");
    e.SetLayer(kEnemyLayer);
    e.GetTransform().SetPosition(at);
    e.AddComponent<SphereCollider>().isTrigger = true;
    e.AddComponent<SkillAffected>();
    e.AddComponent<Health>().maxHealth = 100;
    e.AddComponent<Level>().level.UseConstant(5);
    e.AddComponent<Statusable>();
    return e;
  }
  // Registers a skill in the database and gives it the kit's effect.
  template <typename S>
  S& Skill(const char* id, float reloadTime) {
    S& s = engine.Assets().Create<S>(id);
    s.id = id;
    s.reloadTime = reloadTime;
    s.effect = &effect;
    // The ID is set before the skill joins the list. The list refers to the asset, so later
    // changes through the returned reference are seen by the slot as well.
    database.database.emplace_back(&s);
    return s;
  }
  // Eight frames make one second: 8 x 0.125.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Spawned effects named after the kit's effect, anywhere in the active scene.
  int Effects() {
    int n = 0;
    for (const auto& root : engine.Scenes().ActiveScene()->Roots()) {
      if (root->Name() == "Flash") ++n;
      // A match adds 1 through the bool. Roots and their direct children are counted, nothing
      // deeper.
      for (const auto& child : root->Children()) n += child->Name() == "Flash";
    }
    return n;
  }
  // These three dereference without a check, so the object must own the component, as the hero and
  // the enemies do.
  static Health& HealthOf(SceneObject& o) { return *o.GetComponent<Health>(); }
  static Level& LevelOf(SceneObject& o) { return *o.GetComponent<Level>(); }
  static Statusable& StatusOf(SceneObject& o) { return *o.GetComponent<Statusable>(); }

  // Declared first because the initialisers below create their assets and objects through it; it
  // is also destroyed last.
  Engine engine;
  CaptureSink log;
  // Declared after the engine and the sink it connects, so it is destroyed before either of them.
  std::optional<ScopedSink> attached;
  SharedConstant<std::string>& playerTag = engine.Assets().Create<SharedConstant<std::string>>("PlayerTag", "Player");
  SharedConstant<std::string>& enemyTag = engine.Assets().Create<SharedConstant<std::string>>("EnemyTag", "Enemy");
  SharedEvent<>& update = engine.Assets().Create<SharedEvent<>>("SkillUpdate");
  SkillDatabase& database = engine.Assets().Create<SkillDatabase>("Skills");
  SharedValue<std::string>& equipped = engine.Assets().Create<SharedValue<std::string>>("EquippedSkill");
  SharedValue<float>& cooldown = engine.Assets().Create<SharedValue<float>>("Cooldown");
  SkillAction& action = engine.Assets().Create<SkillAction>("EquipSkill");
  Template& effect = engine.Assets().Create<Template>("FlashEffect");
  SceneObject& beat = engine.CreateObject("Beat");
  UpdateEventRaiser& raiser = beat.AddComponent<UpdateEventRaiser>();
  SceneObject& character = engine.CreateObject("Hero");
  Level* characterLevel = nullptr;
  SkillSlot* slot = nullptr;
  SceneObject* enemyA = nullptr;
  SceneObject* enemyB = nullptr;
  std::vector<std::string> uses;
};

}  // namespace yg::skilltest
