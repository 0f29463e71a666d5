/*
 * Checks how Direction is read from text and inverted, including values that have no name.
 */
#include <gtest/gtest.h>

#include "combat/direction.h"

namespace yg {
namespace {

TEST(Direction, ParsesValueNamesWithExactCaseAndDecimalNumbers) {
  struct Case {
    const char* text;
    bool parses;
    int value;
  } cases[] = {{"Up", true, 1},    {"Down", true, 2}, {"Right", true, 3}, {"Left", true, 4}, {"None", true, 0},
               {"3", true, 3},     {"7", true, 7},    {"-1", true, -1},   {"down", false, 0}, {"UP", false, 0},
               {"", false, 0},     {" Up", false, 0}, {"3x", false, 0},   {"99999999999", false, 0}};
  // A number needn't match a name, so 7 and -1 parse. One too large for an int, such as
  // 99999999999, fails, as do a leading space and trailing letters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Direction d = Direction::Left;
    EXPECT_EQ(TryParseDirection(c.text, d), c.parses);
    EXPECT_EQ(static_cast<int>(d), c.parses ? c.value : 4) << "a failed parse leaves the value alone";
  }
}

TEST(Direction, InverseSwapsOppositesAndSendsEverythingElseToNone) {
  EXPECT_EQ(InverseDirection(Direction::Up), Direction::Down);
  EXPECT_EQ(InverseDirection(Direction::Down), Direction::Up);
  EXPECT_EQ(InverseDirection(Direction::Right), Direction::Left);
  EXPECT_EQ(InverseDirection(Direction::Left), Direction::Right);
  EXPECT_EQ(InverseDirection(Direction::None), Direction::None);
  // An unnamed value has no opposite, so it inverts to None, just as None does.
  EXPECT_EQ(InverseDirection(static_cast<Direction>(9)), Direction::None);
}

}  // namespace
}  // namespace yg
