/*
 * Checks what a Damager computes and hands over when it hits a Damageable. The amount is a base
 * value, constant or shared, passed through a stack of multipliers and additions, and it is worked
 * out when asked for, so changes between hits count. The fixture pairs a sword with an enemy
 * without shields and records its damage and direction signals; calling Notify delivers a hit
 * without moving colliders. HitPositionFor is tested apart, on a turned box.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "combat/damageable.h"
#include "combat/damager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

struct DamagerFixture : ::testing::Test {
  DamagerFixture()
      : damager(engine.CreateObject("Sword").AddComponent<Damager>()),
        enemy(engine.CreateObject("Enemy")),
        damageable(enemy.AddComponent<Damageable>()) {
    damageable.onDamage.AddListener([this](int d) { damage.push_back(d); });
    damageable.onDamageDirection.AddListener([this](Direction d) { directions.push_back(d); });
  }
  // Declared first because the objects behind the references below are created from it.
  Engine engine;
  Damager& damager;
  SceneObject& enemy;
  Damageable& damageable;
  std::vector<int> damage;
  std::vector<Direction> directions;
};

using DamagerHit = DamagerFixture;

TEST_F(DamagerHit, DamageIsTheStackEvaluatedAtTheHitTruncatedTowardZero) {
  struct Case {
    int base;
    float multiplier;
    float addition;
    int expected;
  } cases[] = {{3, 1.5f, 0, 4}, {3, -1.5f, 0, -4}, {1, 1, 0.9f, 1}, {2, 1, -2.5f, 0}, {INT_MAX, 4, 0, INT_MAX},
               {INT_MIN, 4, 0, INT_MIN}};
  // 3 x 1.5 = 4.5 gives 4 and 3 x -1.5 = -4.5 gives -4, so the fraction is cut, not rounded down;
  // 2 - 2.5 = -0.5 gives 0. Products beyond the int range stop at INT_MAX or INT_MIN.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.base << " x " << c.multiplier << " + " << c.addition);
    StackProperty stack;
    stack.AddMultiplier("item", c.multiplier);
    stack.AddAdditional("item", c.addition);
    damager.SetStackDamage(stack);
    damager.damageAmount.UseConstant(c.base);
    EXPECT_EQ(damager.DamageAmount(), c.expected);
  }
}

TEST_F(DamagerHit, HandsTheDamageableItsAmountAndDirectionAtEachHit) {
  damager.SetDirection("Left");
  damager.Notify(damageable);
  // The base amount is 1 here, so from now on a hit deals 1 + 2 = 3.
  damager.StackDamage().AddAdditional("rune", 2);
  damager.SetDirection("2");
  damager.Notify(damageable);
  damager.SetDirection("left");  // not a value name: the direction stays
  damager.Notify(damageable);
  EXPECT_THAT(damage, ElementsAre(1, 3, 3));
  EXPECT_THAT(directions, ElementsAre(Direction::Left, Direction::Down, Direction::Down));
}

TEST_F(DamagerHit, SetDamageWritesTheConstantOrTheSharedValue) {
  damager.SetDamage(7);
  EXPECT_EQ(damager.DamageAmount(), 7);
  auto& shared = engine.Assets().Create<SharedValue<int>>("SwordDamage", 2);
  damager.damageAmount.Use(&shared);
  // With a shared value in use the write goes to the asset, not to the damager's own constant.
  damager.SetDamage(5);
  EXPECT_EQ(shared.Value(), 5);
  auto& fixed = engine.Assets().Create<SharedConstant<int>>("Fixed", 9);
  damager.damageAmount.Use(&fixed);
  // A SharedConstant can't be written, so the call throws and the amount stays 9.
  EXPECT_THROW(damager.SetDamage(5), std::logic_error);
  EXPECT_EQ(damager.DamageAmount(), 9);
}

TEST_F(DamagerHit, HitPositionIsTheBoundsCentreOrTheNearestPointOnTheSideOppositeTheAttack) {
  enemy.GetTransform().SetPosition({5, 0, 0});
  // Turned a quarter counter-clockwise: its own up points to -x and its own right to +y.
  enemy.GetTransform().SetEulerAngles({0, 0, 90});
  auto& box = enemy.AddComponent<BoxCollider>();
  // Half the height, 1, now lies along x and half the width, 0.5, along y. An Up attack lands on
  // the box's own underside, which faces +x, giving 5 + 1 = 6. A Right attack lands on its own
  // left side, giving y -0.5.
  box.size = {1, 2, 1};
  struct Case {
    Direction direction;
    Vector3 expected;
  } cases[] = {{Direction::None, {5, 0, 0}},     {static_cast<Direction>(9), {5, 0, 0}},
               {Direction::Up, {6, 0, 0}},       {Direction::Down, {4, 0, 0}},
               {Direction::Right, {5, -0.5f, 0}}, {Direction::Left, {5, 0.5f, 0}}};
  // None and the unnamed value 9 have no opposite side, so they give the centre.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    const Vector3 p = Damager::HitPositionFor(box, c.direction);
    EXPECT_TRUE(Vector3::Approximately(p, c.expected, 1e-4f)) << p.x << ", " << p.y << ", " << p.z;
  }
}

}  // namespace
}  // namespace yg
