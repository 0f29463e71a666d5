#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenarios/game_content.h"
#include "app/scenarios/large_content.h"
#include "platform/engine.h"

namespace yg {
namespace {

int LargeSize() {
  const char* n = std::getenv("YG_LARGE_CONTENT");
  return n ? std::atoi(n) : 3'000;
}

// The size benchmark's content is what it claims: clean, with trees at the depth limit.
TEST(LargeContent, LoadsCleanAtTheDepthLimit) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  ContentLoader loader(engine);
  const ContentErrors errors = loader.LoadTexts(scenarios::LargeContent(LargeSize()));
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  EXPECT_EQ(all, "");
  EXPECT_GE(loader.Stats().objects, LargeSize());
  EXPECT_EQ(engine.Scenes().BuildCount(), 3);
}

}  // namespace
}  // namespace yg
