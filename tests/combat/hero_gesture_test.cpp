// The hero of the game's content fought through pointer input on the battle layer, with the
// test as the player: it waits for an enemy at an attack spot, reads the side its wind-up sign
// shows, and either flicks the shield toward it or the wrong way, then slices the enemy with
// a long swipe ending on it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damager.h"
#include "combat/enemy_behaviour.h"
#include "combat/health.h"
#include "combat/hero_shield.h"
#include "levels/path_movement.h"
#include "platform/render.h"
#include "combat/shuriken_factory.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using scenarios::RunOptions;
using scenarios::RunScenario;

struct HeroAtBattle : ::testing::Test {
  HeroAtBattle() : run(engine, DefaultContentFolder(), Options(), [this](double, std::string_view l) { lines.emplace_back(l); }) {
    EXPECT_TRUE(run.Errors().empty());
    run.Start();
  }
  static RunOptions Options() {
    RunOptions o;
    o.seed = 4;
    o.fight = false;  // the test plays
    return o;
  }
  template <typename Done>
  bool StepUntil(Done done, int limit = 60 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      run.Step();
    }
    return done();
  }
  SceneObject& Hero() { return run.Hero()->Owner(); }
  // The enemy standing at an attack spot while its wind-up sign shows, or nullptr.
  SceneObject* WindingUp() {
    for (const Ref<BattleArea>& a : run.Battles().Areas()) {
      if (!a || !a->Active()) continue;
      for (BattleNode* node : a->GetNodesOfType(BattleNode::NodeType::Attack))
        if (SceneObject* e = node->CurrentEnnemy()) {
          const SceneObject* sign = e->Find("AttackSign");
          if (sign && sign->ActiveInHierarchy() && e->GetComponent<BattleMover>()->move.IsComplete()) return e;
        }
    }
    return nullptr;
  }
  Direction Shown(SceneObject& enemy) {
    const std::string& s = enemy.Find("AttackSign")->GetComponent<SpriteRenderer>()->sprite;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
      std::string name(DirectionName(d));
      name[0] = static_cast<char>(std::tolower(name[0]));
      if (s == "attack_" + name) return d;
    }
    return Direction::None;
  }
  Vector2 ScreenOf(const SceneObject& o) {
    const Vector3 p = Hero().Find("Camera")->GetComponent<Camera>()->WorldToScreenPoint(o.GetTransform().Position());
    return {p.x, p.y};
  }
  static Vector2 Towards(Direction d) {
    switch (d) {
      case Direction::Up: return {0, 1};
      case Direction::Down: return {0, -1};
      case Direction::Right: return {1, 0};
      default: return {-1, 0};
    }
  }
  // A drag of `moves` steps a frame apart.
  void Swipe(Vector2 from, Vector2 to, int moves) {
    engine.GetInput().PointerDown(0, from);
    run.Step();
    for (int i = 1; i <= moves; ++i) {
      engine.GetInput().PointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / moves));
      run.Step();
    }
    engine.GetInput().PointerUp(0, to);
    run.Step();
  }
  // Waits for the next wind-up, flicks toward `side(shown)` once it nearly ends, and returns the
  // damage the hero took from that attack.
  template <typename Side>
  int DefendAgainstNextAttack(Side side) {
    SceneObject* enemy = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (enemy = WindingUp()) != nullptr; }));
    if (!enemy) return -1;
    const Direction shown = Shown(*enemy);
    EXPECT_NE(shown, Direction::None);
    EXPECT_EQ(enemy->Find("Weapon")->GetComponent<Damager>()->attackDirection, shown) << "the sign tells the truth";
    auto* behaviour = enemy->GetComponent<EnemyBehaviour>();
    StepUntil([&] { return behaviour->timeBeforeAttack - behaviour->beforeAttack.Value() < 0.4f; });
    Swipe({540, 500}, Vector2(540, 500) + Towards(side(shown)) * 60, 2);
    Health& health = *Hero().GetComponent<Health>();
    const int before = health.CurrentHealth();
    StepUntil([&] { return !enemy->Find("AttackSign")->ActiveInHierarchy(); });
    return before - health.CurrentHealth();
  }
  Engine engine;
  std::vector<std::string> lines;
  RunScenario run;
};

TEST_F(HeroAtBattle, AFlickTowardTheShownSideBlocksTheBlowAndTheWrongSideDoesNot) {
  EXPECT_EQ(DefendAgainstNextAttack([](Direction shown) { return InverseDirection(shown); }), 0);
  EXPECT_GT(DefendAgainstNextAttack([](Direction shown) { return shown; }), 0);
  EXPECT_EQ(Hero().GetComponent<HeroShield>()->Facing(), Direction::None) << "the guard drops after a while";
}

TEST_F(HeroAtBattle, ALongSwipeEndingOnTheEnemyStrikesItAndATapThrowsAtIt) {
  SceneObject* enemy = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (enemy = WindingUp()) != nullptr; }));
  const Vector2 at = ScreenOf(*enemy);
  lines.clear();
  // Each side in turn: the ones its shields do not guard land.
  for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
    Swipe(at - Towards(d) * 320, at, 3);
    for (int i = 0; i < 4; ++i) run.Step();
  }
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("stroke on " + enemy->Name())));
  // A swipe that ends off the enemy swings at nothing.
  lines.clear();
  Swipe({100, 1800}, {100, 1400}, 3);
  for (int i = 0; i < 4; ++i) run.Step();
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("stroke on"))));

  // A tap on the next enemy at a spot spends a projectile, which flies into it.
  ASSERT_TRUE(StepUntil([&] { return (enemy = WindingUp()) != nullptr; }));
  auto* left = engine.Assets().Find<SharedValue<int>>("ShurikenCount");
  const int before = left->Value();
  ASSERT_GT(before, 0);
  lines.clear();
  const Vector2 target = ScreenOf(*enemy);
  engine.GetInput().PointerDown(0, target);
  engine.GetInput().PointerUp(0, target);
  for (int i = 0; i < 6; ++i) run.Step();
  EXPECT_EQ(left->Value(), before - 1);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("None stroke on " + enemy->Name())));
}

// The projectile's damage is its own, the character's throw damage: a throw from close by hits for
// half of it and leaves the sword's as it was.
TEST_F(HeroAtBattle, AThrowFromCloseByHitsForHalfAndLeavesTheSwordsDamageAsItWas) {
  ASSERT_TRUE(StepUntil([&] { return run.Hero() != nullptr; }));
  const int sword = engine.Assets().Find<SharedValue<int>>("PlayerDamage")->Value();
  const int throwDamage = engine.Assets().Find<SharedValue<int>>("PlayerThrowDamage")->Value();
  engine.Assets().Find<SharedValue<float>>("AimDistance")->SetValue(1.0f);
  SceneObject* thrown = Hero().Find("Hand")->GetComponent<ShurikenFactory>()->Spawn(nullptr, Hero().Find("Hand"));
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->GetComponent<Damager>()->damageAmount.Value(), throwDamage / 2);
  EXPECT_EQ(engine.Assets().Find<SharedValue<int>>("PlayerDamage")->Value(), sword);
  EXPECT_EQ(Hero().Find("Sword")->GetComponent<Damager>()->damageAmount.Value(), sword);
}

}  // namespace
}  // namespace yg
