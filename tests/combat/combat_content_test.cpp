/*
 * Loads a small battle from JSON and plays it with engine steps, so the combat components are
 * tested as content wires them. The sword's trigger collider meets the enemy's box, Damager hands
 * its amount and direction to Damageable, and a hit that no shield blocks goes on through Defense
 * to Health. The Arena fixture registers the component kinds and holds the engine, while each
 * battle test loads the text, instantiates the template and moves the sword itself. The last test
 * feeds small sword templates to new engines to pin which spellings of a direction the loader
 * accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_kinds.h"
#include "combat/damageable.h"
#include "combat/damager.h"
#include "combat/health.h"
#include "combat/shield_choose_attack.h"
#include "foundation/foundation_kinds.h"
#include "platform/animation.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "runmap/runmap_kinds.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A hero whose sword is a trigger damager, and an enemy with two shields, a defense and a
// health wired hit -> defense -> health. The shields turn to fixed facings after a landed hit
// (one available direction each), so every stroke's outcome is known.
constexpr const char* kArena = R"({
  "assets": [
    {"kind": "AnimatorController", "id": "EnemyAnimator",
     "parameters": [{"name": "ShieldDirection0", "type": "Int"}, {"name": "ShieldDirection1", "type": "Int"},
                    {"name": "LeftAttack", "type": "Bool"}],
     "states": [{"name": "Idle", "loop": true}]}
  ],
  "templates": [{"id": "Arena", "root": {"name": "Arena", "children": [
    {"name": "Hero", "children": [
      {"name": "Sword", "position": [-5, 0, 0], "components": [
        {"kind": "BoxCollider", "isTrigger": true, "size": [0.5, 0.5, 0.5]},
        {"kind": "Damager", "damageAmount": 4, "attackDirection": "Down"}]}]},
    {"name": "Enemy", "position": [5, 0, 0], "components": [
      {"kind": "BoxCollider", "size": [1, 2, 1]},
      {"kind": "Damageable",
       "shields": [{"direction": "Up", "directionAvailables": ["Left"]},
                   {"direction": "Right", "directionAvailables": ["Down"]}],
       "onDamage": [{"object": "Arena/Enemy", "component": "Defense", "call": "ProtectFromDamage"}]},
      {"kind": "Defense", "defenseAmount": 1,
       "onProtected": [{"object": "Arena/Enemy", "component": "Health", "call": "Hurt"}]},
      {"kind": "Health", "maxHealth": 6, "health": 1},
      {"kind": "Animator", "controller": "EnemyAnimator"},
      {"kind": "DamageableAnimator", "damageable": "Arena/Enemy", "animator": "Arena/Enemy"},
      {"kind": "DamageableAnimator", "damageable": "Arena/Enemy", "animator": "Arena/Enemy",
       "shieldDirectionParameter": "ShieldDirection1", "shieldIndex": 1},
      {"kind": "ShieldChooseAttack", "animator": "Arena/Enemy", "leftAttackParameter": {"name": "LeftAttack"},
       "shieldDamager": "Arena/Enemy"}]}]}}]
})";

struct Arena : ::testing::Test {
  Arena() {
    // Registered before any load so that the kinds named in the JSON, such as Damager and Health,
    // can be resolved.
    RegisterFoundationKinds(engine.Types());
    RegisterRunmapKinds(engine.Types());
    RegisterCombatKinds(engine.Types());
  }
  // Returns the load errors as text, so an empty list means the content loaded. The text is taken
  // by value because one test passes an edited copy of kArena.
  std::vector<std::string> Load(std::string text) {
    ContentLoader loader(engine);
    std::vector<std::string> out;
    for (const auto& e : loader.LoadTexts({{"arena.json", std::move(text)}})) out.push_back(Format(e));
    return out;
  }
  Engine engine;
};

TEST_F(Arena, StrokesAreBlockedOrLandByTheShieldsAndTheEnemyDiesAtZero) {
  ASSERT_THAT(Load(kArena), ElementsAre());
  SceneObject& arena = engine.Instantiate(*engine.Assets().Find<Template>("Arena")->Root());
  SceneObject& sword = *arena.Find("Hero/Sword");
  SceneObject& enemy = *arena.Find("Enemy");
  auto& damager = *sword.GetComponent<Damager>();
  auto& damageable = *enemy.GetComponent<Damageable>();
  auto& health = *enemy.GetComponent<Health>();
  auto& animator = *enemy.GetComponent<Animator>();
  auto& chooser = *enemy.GetComponent<ShieldChooseAttack>();
  // The enemy is authored with health 1 and maxHealth 6. After one step it reads 6, the value from
  // which the later hit points are counted.
  engine.Step(0.25f);
  EXPECT_EQ(health.CurrentHealth(), 6) << "filled before the first frame";

  std::vector<std::string> log;
  damageable.onProtect.AddListener([&] { log.push_back("blocked"); });
  // Reads the health at the moment of the signal, so the log shows the order of effects as well as
  // their result.
  damageable.onHitPosition.AddListener([&](const Vector3& p) {
    // The casts drop the fraction: a Left attack meets the box's right face at x 5 + 0.5 = 5.5 and
    // is logged as 5.
    log.push_back("hit at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " hp " +
                  std::to_string(health.CurrentHealth()));
  });
  health.OnDeath.AddListener([&] { log.push_back("dead"); });

  // One stroke: the sword passes through the enemy and back out.
  auto stroke = [&](const char* direction) {
    damager.SetDirection(direction);
    // The first step lets the colliders overlap. The second runs with the sword away at x -5, so
    // the next stroke starts a new contact instead of continuing this one.
    sword.GetTransform().SetPosition(enemy.GetTransform().Position());
    engine.Step(0.25f);
    sword.GetTransform().SetPosition({-5, 0, 0});
    engine.Step(0.25f);
  };

  // Called before any stroke because a landed hit turns the shields, and the second one would then
  // face Down instead of Right.
  chooser.ChooseAttackSide();
  EXPECT_TRUE(animator.GetBool("LeftAttack")) << "the second shield covers the right";
  // Directions are numbered 1 Up, 2 Down, 3 Right and 4 Left, so 1 and 3 are the authored facings.
  EXPECT_EQ(animator.GetInteger("ShieldDirection0"), 1);
  EXPECT_EQ(animator.GetInteger("ShieldDirection1"), 3);

  stroke("Down");  // the Up shield blocks
  stroke("Left");  // the Right shield blocks
  stroke("Up");    // lands: 4 - 1 defense; the shields turn to Left and Down
  EXPECT_EQ(animator.GetInteger("ShieldDirection0"), 4);
  EXPECT_EQ(animator.GetInteger("ShieldDirection1"), 2);
  stroke("Up");     // now the Down shield blocks
  stroke("Right");  // and the Left shield
  stroke("Down");   // lands, 3 more: dead
  stroke("Left");   // lands on a dead enemy: nothing more happens to its health
  // Health goes 6 - 3 = 3, then 3 - 3 = 0. An Up attack is placed on the bottom face, y 0 - 1, and
  // a Down attack on the top face, y 0 + 1. The death is logged once, although one more stroke
  // lands after it.
  EXPECT_THAT(log, ElementsAre("blocked", "blocked", "hit at 5,-1 hp 3", "blocked", "blocked", "dead",
                               "hit at 5,1 hp 0", "hit at 5,0 hp 0"))
      << "the damage is published, and taken, before the hit position";
  EXPECT_FALSE(health.IsAlive());
}

TEST_F(Arena, AShieldThatCannotTurnLosesTheHitAndTheFightGoesOn) {
  std::string text = kArena;
  // Empties the first shield's available directions. The 8 is the length of the replaced text,
  // brackets and quotes included. If kArena is reworded so that find fails, replace throws
  // out_of_range rather than letting the test run on unchanged content.
  text.replace(text.find(R"(["Left"])"), 8, "[]");
  ASSERT_THAT(Load(text), ElementsAre());
  CaptureSink capture;
  // Declared after capture because locals are destroyed in reverse order, so the sink that refers
  // to capture goes first.
  ScopedSink sink(engine.Log(), capture);
  SceneObject& arena = engine.Instantiate(*engine.Assets().Find<Template>("Arena")->Root());
  SceneObject& sword = *arena.Find("Hero/Sword");
  auto& health = *arena.Find("Enemy")->GetComponent<Health>();
  engine.Step(0.25f);
  // Only a shield facing Down stops an Up attack, and these face Up and Right, so the hit lands
  // and the shields have to turn.
  sword.GetComponent<Damager>()->SetDirection("Up");
  sword.GetTransform().SetPosition({5, 0, 0});
  engine.Step(0.25f);
  // The failed turn ends up as an error in the engine's log instead of leaving Step. It happens
  // before the damage is published, so health stays at 6.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "RandomItem() Error"));
  EXPECT_EQ(health.CurrentHealth(), 6);
  // One more step, with the sword still inside the enemy, shows that the engine keeps running
  // after the error.
  engine.Step(0.25f);
}

TEST_F(Arena, DirectionsAreAuthoredByExactValueNameOrNumber) {
  struct Case {
    const char* value;
    // Null where the value must load, otherwise the message expected after the field's path.
    const char* error;
  } cases[] = {{R"("Left")", nullptr},
               {"3", nullptr},
               {R"("up")", R"(unknown value "up" (expected one of None, Up, Down, Right, Left, or a number))"},
               {"1.5", "expected a value name or a number, got a number"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // A new engine for each case, since each one loads a template with the same id, Sword.
    Engine fresh;
    RegisterFoundationKinds(fresh.Types());
    RegisterRunmapKinds(fresh.Types());
    RegisterCombatKinds(fresh.Types());
    ContentLoader loader(fresh);
    const auto errors = loader.LoadTexts({{"sword.json", std::string(R"({"templates": [{"id": "Sword", "root": {
        "components": [{"kind": "Damager", "attackDirection": )") + c.value + "}]}}]}"}});
    if (!c.error) {
      EXPECT_TRUE(errors.empty());
      continue;
    }
    ASSERT_EQ(errors.size(), 1u);
    // The prefix is the path of the field inside the JSON, so the error has to point at the faulty
    // value itself.
    EXPECT_THAT(Format(errors[0]), HasSubstr(std::string("/templates/0/root/components/0/attackDirection: ") + c.error));
  }
}

}  // namespace
}  // namespace yg
