/*
 * Checks the colour blend for a layer value, including values outside 0 to 100.
 */
#include "runmap/blueprint_layer.h"

#include <gtest/gtest.h>

namespace yg {
namespace {

void ExpectColor(Color actual, float r, float g, float b) {
  EXPECT_NEAR(actual.r * 255.0f, r, 1e-3f);
  EXPECT_NEAR(actual.g * 255.0f, g, 1e-3f);
  EXPECT_NEAR(actual.b * 255.0f, b, 1e-3f);
  EXPECT_EQ(actual.a, 1.0f);
}

TEST(BlueprintLayer, ColourBlendsFromBlueAtZeroToPurpleAtHundredAndStaysThere) {
  const struct {
    float value;
    float r, g, b;
  } cases[] = {
      {0, 51, 150, 187}, {50, 83.5f, 108.5f, 167}, {100, 116, 67, 147}, {150, 116, 67, 147}, {-20, 51, 150, 187},
  };
  // At 50 each channel is the midpoint, for example (51 + 116) / 2 = 83.5 for red. Below 0 and
  // above 100 the end colours hold.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectColor(BlueprintLayer::GetColor(c.value), c.r, c.g, c.b);
  }
}

}  // namespace
}  // namespace yg
