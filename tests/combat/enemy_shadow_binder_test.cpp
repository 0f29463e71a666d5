/*
 * Checks that EnemyShadowBinder copies its object's local position into a vector of the renderer's
 * property block on each step. One test moves the shadow between two steps and reads the block
 * after each; the other leaves the renderer unset and counts the errors.
 */
#include "combat/enemy_shadow_binder.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/renderer.h"

namespace yg {
namespace {

void ExpectVector(const Vector4& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
  EXPECT_FLOAT_EQ(v.w, 0.0f);
}

TEST(EnemyShadowBinder, WritesTheLocalPositionEveryFrameAndKeepsTheRenderersOtherOverrides) {
  Engine engine;
  SceneObject& enemy = engine.CreateObject("Enemy");
  // With the parent at x = 10 the shadow's world position is (11, 2, 3), so a binder that wrote
  // the world position would fail the check for (1, 2, 3).
  enemy.GetTransform().SetPosition(Vector3(10, 0, 0));
  SceneObject& shadow = enemy.CreateChild("Shadow");
  shadow.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
  Renderer& renderer = shadow.AddComponent<Renderer>();
  MaterialPropertyBlock fade;
  // Set before the binder runs: writing a fresh block instead of extending the current one would
  // lose this value.
  fade.SetFloat("_Fade", 0.5f);
  renderer.SetPropertyBlock(fade);
  EnemyShadowBinder& binder = shadow.AddComponent<EnemyShadowBinder>();
  binder.renderer = &renderer;
  binder.parameterName = "_EnemyPosition";

  engine.Step(0.25f);
  ExpectVector(renderer.PropertyBlock().GetVector("_EnemyPosition"), 1, 2, 3);
  EXPECT_FLOAT_EQ(renderer.PropertyBlock().GetFloat("_Fade"), 0.5f) << "the block is read before it is written";

  shadow.GetTransform().SetLocalPosition(Vector3(-4, 0.5f, 6));
  engine.Step(0.25f);
  ExpectVector(renderer.PropertyBlock().GetVector("_EnemyPosition"), -4, 0.5f, 6);
  EXPECT_FLOAT_EQ(renderer.PropertyBlock().GetFloat("_Fade"), 0.5f);
}

TEST(EnemyShadowBinder, WithoutRendererLogsOnceAndDoesNothing) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  engine.CreateObject("Shadow").AddComponent<EnemyShadowBinder>().parameterName = "_EnemyPosition";
  // Three frames, because an error logged on each of them would count three.
  engine.Run(3, 0.25f);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "EnemyShadowBinder on Shadow has no renderer"));
}

}  // namespace
}  // namespace yg
