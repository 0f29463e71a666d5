#include "levels/rigidbody_movement.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(RigidbodyMovement, PushesTheBodyAlongTheObjectsOwnAxis) {
  using D = RigidbodyMovement::Vector3Direction;
  struct Case {
    D direction;
    Vector3 expected;
  };
  // The object is turned 90 degrees to the right: its forward is world +x, its right world -z.
  const Case cases[] = {{D::Up, {0, 1, 0}},      {D::Down, {0, -1, 0}},   {D::Right, {0, 0, -1}},
                        {D::Left, {0, 0, 1}},    {D::Forward, {1, 0, 0}}, {D::Back, {-1, 0, 0}},
                        {static_cast<D>(9), {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Engine engine;
    SceneObject& object = engine.CreateObject("Boat");
    object.GetTransform().SetEulerAngles({0, 90, 0});
    auto& body = object.AddComponent<Rigidbody>();
    auto& push = object.AddComponent<RigidbodyMovement>();
    push.rigidbody = &body;
    push.direction = c.direction;
    engine.Run(2, 0.25f);  // 2 per second x 0.5 s
    EXPECT_TRUE(Vector3::Approximately(body.Position(), c.expected, 1e-5f));
  }
}

}  // namespace
}  // namespace yg
