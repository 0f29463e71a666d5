/*
 * Checks how Defense turns incoming damage into one signal: onProtected with the reduced amount
 * or, while invincible, onParry alone. Each case builds its own engine and component, so nothing
 * is carried over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "combat/defense.h"
#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAreArray;

TEST(Defense, ReducesByTheFlatAmountWithinZeroAndTheDamageOrParriesWhileInvincible) {
  struct Case {
    int defense;
    bool invincible;
    int damage;
    std::vector<std::string> expected;
  } cases[] = {
      {1, false, 5, {"protected 4"}},
      {1, false, 1, {"protected 0"}},
      {3, false, 2, {"protected 0"}},
      {-2, false, 5, {"protected 5"}},
      {1, false, -4, {"protected 0"}},
      {INT_MIN, false, INT_MAX, {"protected " + std::to_string(INT_MAX)}},
      {1, true, 5, {"parry"}},
  };
  // The result is damage minus defense, held between 0 and the damage: 5 - 1 = 4, 2 - 3 becomes 0,
  // and a defense of -2 can't raise 5 to 7. Damage of -4 also gives 0. INT_MAX minus INT_MIN
  // doesn't fit an int, and INT_MAX is expected rather than a wrapped value.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.defense << " " << c.invincible << " " << c.damage);
    Engine engine;
    auto& defense = engine.CreateObject("Enemy").AddComponent<Defense>();
    defense.defenseAmount.UseConstant(c.defense);
    defense.invincible.UseConstant(c.invincible);
    std::vector<std::string> log;
    defense.onProtected.AddListener([&](int d) { log.push_back("protected " + std::to_string(d)); });
    defense.onParry.AddListener([&] { log.push_back("parry"); });
    defense.ProtectFromDamage(c.damage);
    EXPECT_THAT(log, ElementsAreArray(c.expected));
  }
}

}  // namespace
}  // namespace yg
