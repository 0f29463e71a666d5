/*
 * Calls Damageable directly and checks which hits its shields stop and what it publishes for the
 * rest. The fixture adds one Damageable to an engine object and sends its signals into a single
 * log, so tests can compare order as well as content. A hit is blocked when a shield faces the
 * inverse of the attack. A landed hit first gives the shields new facings and then signals
 * direction, damage and position, in that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/damageable.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using D = Direction;

Shield MakeShield(D facing, std::vector<D> available) { return Shield{facing, std::move(available)}; }

// A damageable whose signals write into one log, with the shields' facings they saw.
struct DamageableFixture : ::testing::Test {
  DamageableFixture() : damageable(engine.CreateObject("Enemy").AddComponent<Damageable>()) {
    damageable.onProtect.AddListener([this] { log.push_back("protect"); });
    damageable.onDamageDirection.AddListener([this](D d) {
      log.push_back("direction " + std::to_string(static_cast<int>(d)) + " facing " + Facings());
    });
    damageable.onDamage.AddListener([this](int n) { log.push_back("damage " + std::to_string(n)); });
    damageable.onHitPosition.AddListener([this](const Vector3& p) { log.push_back("at " + std::to_string(p.x)); });
  }
  std::string Facings() const {
    std::string out;
    for (const Shield& s : damageable.Shields()) out += std::to_string(static_cast<int>(s.direction));
    return out;
  }
  // Declared before damageable because members are initialised in this order, and the reference is
  // bound to a component this engine creates.
  Engine engine;
  Damageable& damageable;
  std::vector<std::string> log;
};

using DamageableHit = DamageableFixture;

TEST_F(DamageableHit, AShieldBlocksOnlyTheAttackItFaces) {
  struct Case {
    const char* what;
    std::vector<D> facings;
    D attack;
    bool blocked;
  } cases[] = {
      {"no shields", {}, D::Down, false},
      {"up blocks down", {D::Up}, D::Down, true},
      {"up takes up", {D::Up}, D::Up, false},
      {"up takes left", {D::Up}, D::Left, false},
      {"up takes right", {D::Up}, D::Right, false},
      {"left blocks right", {D::Left}, D::Right, true},
      {"second shield blocks", {D::Up, D::Right}, D::Left, true},
      {"none passes real facings", {D::Up, D::Left}, D::None, false},
      {"none facing blocks none", {D::Up, D::None}, D::None, true},
      {"unknown attack is like none", {D::None}, static_cast<D>(7), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    damageable.shields.clear();
    // Two available directions are enough for two shields: neighbours must end up with different
    // facings, and when one takes Left the other still has Right.
    for (D f : c.facings) damageable.shields.push_back(MakeShield(f, {D::Left, D::Right}));
    EXPECT_EQ(damageable.TryProtect(c.attack), c.blocked);
    const std::string before = Facings();
    // Cleared after the direct TryProtect call, so the log holds only what Damage signals.
    log.clear();
    damageable.Damage(3, c.attack, Vector3(2, 0, 0));
    if (c.blocked) {
      EXPECT_THAT(log, ElementsAre("protect"));
      EXPECT_EQ(Facings(), before) << "a blocked hit leaves the shields alone";
    } else {
      ASSERT_EQ(log.size(), 3u);
      // The first entry is not compared because it carries the new facings, which are picked at
      // random.
      EXPECT_EQ(log[1], "damage 3");
      EXPECT_EQ(log[2], "at 2.000000");
    }
  }
}

TEST_F(DamageableHit, ALandedHitTurnsTheShieldsBeforeItIsPublished) {
  damageable.shields = {MakeShield(D::Up, {D::Left})};
  // A shield facing Up stops only Down, so this Up attack lands. The 4 in the log is Left, the new
  // facing, already in place when the direction is signalled.
  damageable.Damage(5, D::Up, Vector3::zero);
  EXPECT_THAT(log, ElementsAre("direction 1 facing 4", "damage 5", "at 0.000000"));
}

TEST_F(DamageableHit, NeighboursInTheWalkNeverFaceTheSameWay) {
  // A fixed seed makes the 64 random turns the same on each run.
  GlobalRandom().Seed(11);
  const std::vector<D> all = {D::Up, D::Down, D::Right, D::Left};
  damageable.shields = {MakeShield(D::None, {D::Up, D::Down}), MakeShield(D::None, {D::Up, D::Down}),
                        MakeShield(D::None, all)};
  bool sawBothOrders = false;
  std::string first;
  for (int i = 0; i < 64; ++i) {
    damageable.RandomizeDirections();
    const auto& s = damageable.Shields();
    ASSERT_NE(s[0].direction, s[1].direction);
    // Only adjacent shields are compared; the first and the third may face the same way.
    ASSERT_NE(s[1].direction, s[2].direction);
    for (const Shield& shield : s) ASSERT_NE(shield.direction, D::None);
    if (first.empty()) first = Facings();
    sawBothOrders |= Facings() != first;
  }
  EXPECT_TRUE(sawBothOrders);
}

TEST_F(DamageableHit, AShieldThatCannotTurnLosesTheHit) {
  struct Case {
    const char* what;
    std::vector<Shield> shields;
  } cases[] = {
      {"no available direction", {MakeShield(D::Up, {})}},
      {"only the neighbour's direction", {MakeShield(D::Up, {D::Left}), MakeShield(D::Up, {D::Left})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A Left attack is stopped only by a shield facing Right, so both cases land and try to turn.
    // In the second, the first shield takes Left and its neighbour has nothing else to choose.
    damageable.shields = c.shields;
    log.clear();
    // Caught by hand so that the message can be compared as well as the type.
    try {
      damageable.Damage(1, D::Left, Vector3::zero);
      ADD_FAILURE() << "expected a throw";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "RandomItem() Error");
    }
    // The turn fails before the first signal, so neither direction, damage nor position is heard.
    EXPECT_THAT(log, ElementsAre());
  }
}

TEST_F(DamageableHit, TakesNothingWhileNotObservable) {
  damageable.SetIsObservable(false);
  damageable.shields = {MakeShield(D::Up, {D::Left})};
  // With the shield facing Up, Down would be blocked and Up would land, so both paths are shown to
  // be silent. The facing also stays at 1, so no turn took place.
  damageable.Damage(5, D::Down, Vector3::zero);
  damageable.Damage(5, D::Up, Vector3::zero);
  EXPECT_THAT(log, ElementsAre());
  EXPECT_EQ(Facings(), "1");
}

}  // namespace
}  // namespace yg
