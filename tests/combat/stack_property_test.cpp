/*
 * Checks how a stacked value is worked out from a base, keyed multipliers and keyed additions.
 * Each test builds its own stack, changes entries by key and reads the combined result back,
 * including the cases where a key is already there or unknown.
 */
#include <gtest/gtest.h>

#include "skills/stack_property.h"

namespace yg {
namespace {

// The product goes from 2 * 3 = 6 to 5 * 3 = 15 once Set, unlike Add, replaces a. With no entries
// left it is 1, so an empty stack leaves the base unscaled.
TEST(StackProperty, MultiplierIsTheProductOfItsEntriesAndKeepsTheFirstValueOfAKey) {
  StackProperty stack;
  stack.AddMultiplier("a", 2);
  stack.AddMultiplier("b", 3);
  EXPECT_FLOAT_EQ(stack.Multiplier(), 6);
  stack.AddMultiplier("a", 5);
  EXPECT_FLOAT_EQ(stack.Multiplier(), 6) << "adding an existing key keeps its value";
  stack.SetMultiplier("a", 5);
  EXPECT_FLOAT_EQ(stack.Multiplier(), 15);
  stack.SetMultiplier("missing", 100);
  stack.RemoveMultiplier("missing");
  EXPECT_FLOAT_EQ(stack.Multiplier(), 15) << "unknown keys change nothing";
  stack.RemoveMultiplier("a");
  stack.RemoveMultiplier("b");
  EXPECT_FLOAT_EQ(stack.Multiplier(), 1);
  EXPECT_TRUE(stack.Multipliers().empty());
}

TEST(StackProperty, AdditionalIsTheSumOfItsEntries) {
  StackProperty stack;
  stack.AddAdditional("x", 4);
  stack.AddAdditional("y", -1.5f);
  // The key x exists, so the 10 is ignored and the sum stays 4 - 1.5 = 2.5.
  stack.AddAdditional("x", 10);
  EXPECT_FLOAT_EQ(stack.Additional(), 2.5f);
  stack.SetAdditional("y", 1);
  // Set does not create entries: z is dropped, and the sum is 4 + 1 = 5 over two keys.
  stack.SetAdditional("z", 7);
  EXPECT_FLOAT_EQ(stack.Additional(), 5);
  EXPECT_EQ(stack.Additionals().size(), 2u);
}

TEST(StackProperty, RemovingAnAdditionNeedsAMultiplierEntryOfTheSameKey) {
  StackProperty stack;
  stack.AddAdditional("x", 4);
  stack.RemoveAdditional("x");
  EXPECT_FLOAT_EQ(stack.Additional(), 4) << "without a multiplier entry x the addition stays";

  // A factor of 1 is enough, as what matters is that the key exists among the multipliers.
  stack.AddMultiplier("x", 1);
  stack.RemoveAdditional("x");
  EXPECT_FLOAT_EQ(stack.Additional(), 0);
  EXPECT_TRUE(stack.Additionals().empty());
}

// The base is multiplied first and the addition comes after: 10 * 1.5 + 2 = 17, 4 * 1.5 + 2 = 8
// and -2 * 1.5 + 2 = -1.
TEST(StackProperty, ValueAndEvaluateCombineBaseMultiplierAndAdditional) {
  StackProperty stack(10);
  stack.AddMultiplier("m", 1.5f);
  stack.AddAdditional("a", 2);
  EXPECT_FLOAT_EQ(stack.Value(), 17);
  EXPECT_FLOAT_EQ(stack.Evaluate(4), 8);
  EXPECT_FLOAT_EQ(stack.BaseValue(), 4) << "Evaluate stores the base it was given";
  stack.SetBaseValue(-2);
  EXPECT_FLOAT_EQ(stack.Value(), -1) << "nothing is clamped";
}

}  // namespace
}  // namespace yg
