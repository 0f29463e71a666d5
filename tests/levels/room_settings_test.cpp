/*
 * Checks that Apply copies a settings asset to two places: the two sky colours go to the asset's
 * own material, the fog values to the engine's render state. The fog does not depend on the
 * material being there.
 */
#include "levels/room_settings.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

TEST(RoomSettings, ApplyColoursTheSkyThenSetsTheGlobalFog) {
  Engine engine;
  auto& sky = engine.Assets().Create<Material>("Sky");
  auto& settings = engine.Assets().Create<RoomSettings>("Forest");
  EXPECT_EQ(settings.fogDensity, 0.1f);
  EXPECT_EQ(settings.skyColorTop, Color(0, 0, 0, 1));
  settings.skyMaterial = &sky;
  settings.skyColorTop = Color(0.1f, 0.2f, 0.3f, 1);
  settings.skyColorBottom = Color(0.4f, 0.5f, 0.6f, 1);
  // Differs from the default of 0.1 checked above, so the render state can only match if this
  // value was copied.
  settings.fogDensity = 0.05f;
  settings.fogColor = Color(0.7f, 0.8f, 0.9f, 1);
  settings.Apply();
  EXPECT_EQ(sky.GetColor("Color_Top"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(sky.GetColor("Color_Bot"), Color(0.4f, 0.5f, 0.6f, 1));
  EXPECT_EQ(engine.Render().fogDensity, 0.05f);
  EXPECT_EQ(engine.Render().fogColor, Color(0.7f, 0.8f, 0.9f, 1));
}

TEST(RoomSettings, WithoutASkyMaterialItWarnsAndStillSetsTheFog) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  auto& settings = engine.Assets().Create<RoomSettings>("Cave");
  // Nothing was authored, so the defaults reach the render state: density 0.1 and opaque black.
  settings.Apply();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "RoomSettings has no sky material to colour"));
  EXPECT_EQ(engine.Render().fogDensity, 0.1f);
  EXPECT_EQ(engine.Render().fogColor, Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace yg
