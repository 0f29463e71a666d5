/*
 * Moves one object through four frames and checks what its probe writes into two shared values:
 * the squared length of the last move, and a flag for whether that was above the threshold.
 */
#include "levels/transform_velocity.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(TransformVelocity, PublishesTheSquaredDistanceOfEachFrameAndWhetherItExceedsTheThreshold) {
  Engine engine;
  SceneObject& object = engine.CreateObject("Hero");
  auto& probe = object.AddComponent<TransformVelocity>();
  auto& velocity = engine.Assets().Create<SharedValue<float>>("Velocity");
  auto& moving = engine.Assets().Create<SharedValue<bool>>("Moving");
  probe.velocity = &velocity;
  probe.isMoving = &moving;

  struct Frame {
    Vector3 position;
    float velocity;
    bool moving;
  };
  // 0.3² + 0.4² = 0.25 and 0.1² = 0.01, so the threshold lies between the two; the last frame
  // repeats a position and gives 0.
  const Frame frames[] = {{{0, 0, 0}, 0.0f, false}, {{0.3f, 0, 0.4f}, 0.25f, true}, {{0.3f, 0, 0.5f}, 0.01f, false},
                          {{0.3f, 0, 0.5f}, 0.0f, false}};
  for (const Frame& f : frames) {
    object.GetTransform().SetPosition(f.position);
    engine.Step(0.25f);
    EXPECT_NEAR(velocity.Value(), f.velocity, 1e-6f) << "not divided by the frame time";
    EXPECT_EQ(moving.Value(), f.moving);
  }
}

}  // namespace
}  // namespace yg
