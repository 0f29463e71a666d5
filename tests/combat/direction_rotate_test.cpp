/*
 * Checks two small components that convert between directions and rotations. DirectionRotate sets
 * an object's local z angle from a 2D vector, and GenerateDirection publishes one of an object's
 * own axes together with its up vector. Each case uses a new engine, so no rotation carries over.
 */
#include <gtest/gtest.h>

#include "combat/direction_rotate.h"
#include "combat/generate_direction.h"
#include "platform/engine.h"

namespace yg {
namespace {

TEST(DirectionRotate, TurnsTheLocalZRotationToTheSignedAngleFromUpPlusNinety) {
  struct Case {
    Vector2 v;
    float z;
  } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, -3}, 270}};
  // The angle from up grows counter-clockwise: (1, 0) is at -90, plus 90 gives 0, and (-1, 0) is
  // at 90, giving 180. (0, -1) reads as 270, and so does the longer (0, -3).
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v.x << ", " << c.v.y);
    Engine engine;
    SceneObject& parent = engine.CreateObject("Pivot");
    // The parent's 45 degrees must not show in the result, because it is the local rotation that
    // is set.
    parent.GetTransform().SetLocalEulerAngles({0, 0, 45});
    SceneObject& arrow = parent.CreateChild("Arrow");
    arrow.AddComponent<DirectionRotate>().Rotate(c.v);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, c.z, 1e-3f);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().x, 0, 1e-3f);
  }
}

TEST(GenerateDirection, PublishesTheChosenOwnAxisAndTheUpVector) {
  struct Case {
    Vector3Direction direction;
    Vector3 expected;
  } cases[] = {{Vector3Direction::Up, {0, 0, -1}},     {Vector3Direction::Down, {0, 0, 1}},
               {Vector3Direction::Right, {1, 0, 0}},   {Vector3Direction::Left, {-1, 0, 0}},
               {Vector3Direction::Forward, {0, 1, 0}}, {Vector3Direction::Back, {0, -1, 0}},
               {static_cast<Vector3Direction>(6), {0, 0, 0}}};
  // The pitch is about x, so Right and Left keep their world axes. The unnamed value 6 publishes a
  // zero vector, while the second argument is still the object's up.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Engine engine;
    SceneObject& object = engine.CreateObject("Thrower");
    // Pitched so that forward points up and up points back.
    object.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& generate = object.AddComponent<GenerateDirection>();
    generate.direction = c.direction;
    Vector3 first, second;
    generate.onDirection.AddListener([&](const Vector3& a, const Vector3& b) {
      first = a;
      second = b;
    });
    generate.Generate();
    EXPECT_TRUE(Vector3::Approximately(first, c.expected, 1e-5f)) << first.x << " " << first.y << " " << first.z;
    EXPECT_TRUE(Vector3::Approximately(second, {0, 0, -1}, 1e-5f));
  }
}

}  // namespace
}  // namespace yg
