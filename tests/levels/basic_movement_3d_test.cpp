/*
 * Drives the movement component through engine frames of chosen length and reads the resulting
 * transform. A replaceable function supplies the axis values, so no input device is involved. A
 * component that was given no such function must leave its object where it was.
 */
#include "levels/basic_movement_3d.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(BasicMovement3D, MovesInItsOwnSpaceByTheNormalizedAxesAndTurnsByLookPerFrame) {
  Engine engine;
  SceneObject& object = engine.CreateObject("Tester");
  object.GetTransform().SetEulerAngles({0, 90, 0});
  auto& controller = object.AddComponent<BasicMovement3D>();
  std::map<std::string, float, std::less<>> axes{{"Horizontal", 0}, {"Jump", 0}, {"Vertical", 3}, {"Look", 0}};
  // The lambda holds the map by reference, so the edits below take effect on the next frame. It
  // dereferences the lookup unchecked, so an axis the component asks for must be a key here.
  controller.SetAxisSource([&](std::string_view axis) { return axes.find(axis)->second; });

  engine.Step(0.25f);  // forward is world +x; the input is normalized: 7 x 0.25
  EXPECT_TRUE(Vector3::Approximately(object.GetTransform().Position(), {1.75f, 0, 0}, 1e-4f));

  axes["Vertical"] = 0;
  axes["Look"] = 1;
  engine.Step(0.5f);
  engine.Step(0.25f);
  EXPECT_NEAR(object.GetTransform().EulerAngles().y, 94.0f, 1e-3f) << "2 degrees a frame whatever its length";
}

TEST(BasicMovement3D, WithoutAnAxisSourceItStaysPut) {
  Engine engine;
  SceneObject& object = engine.CreateObject("Tester");
  object.AddComponent<BasicMovement3D>();
  engine.Run(3, 0.25f);
  EXPECT_EQ(object.GetTransform().Position(), Vector3::zero);
  EXPECT_EQ(object.GetTransform().Rotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace yg
