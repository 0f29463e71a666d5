/*
 * Checks that a body is carried from where it stands to a target object as a timer runs, with a
 * curve turning the timer into the share of the way covered. SetTarget begins the glide, and
 * engine steps move it on. The step sizes are powers of two, so positions can be compared exactly.
 */
#include "levels/rigidbody_target.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

TEST(RigidbodyTarget, GlidesTheBodyToTheTargetOverOneTimerSecondAndFollowsIt) {
  Engine engine;
  SceneObject& mover = engine.CreateObject("Spear");
  mover.GetTransform().SetPosition({0, 0, 0});
  auto& body = mover.AddComponent<Rigidbody>();
  auto& glide = mover.AddComponent<RigidbodyTarget>();
  glide.rigidbody = &body;
  glide.timerMultplier = 2.0f;
  SceneObject& target = engine.CreateObject("Target");
  target.GetTransform().SetPosition({8, 0, 0});

  engine.Step(0.125f);
  EXPECT_EQ(body.Position(), Vector3::zero) << "no target: no movement";
  glide.SetTarget(&target);
  EXPECT_EQ(glide.startPosition, Vector3::zero);
  engine.Step(0.125f);
  EXPECT_EQ(body.Position(), (Vector3{2, 0, 0})) << "timer at 0.25 after 2 x 0.125";
  // Each step adds 2 x 0.125 = 0.25, so three more bring the timer from 0.25 to 1 and the body to
  // x = 8.
  engine.Run(3, 0.125f);
  EXPECT_EQ(body.Position(), (Vector3{8, 0, 0}));
  target.GetTransform().SetPosition({8, 4, 0});
  engine.Step(0.125f);
  EXPECT_EQ(body.Position(), (Vector3{8, 4, 0})) << "a finished glide keeps to the target";
}

TEST(RigidbodyTarget, TheCurveIsNotClamped) {
  Engine engine;
  SceneObject& mover = engine.CreateObject("Spear");
  auto& body = mover.AddComponent<Rigidbody>();
  auto& glide = mover.AddComponent<RigidbodyTarget>();
  glide.rigidbody = &body;
  glide.moveCurve = EasingCurve::Linear(0, 0, 1, 2);
  SceneObject& target = engine.CreateObject("Target");
  target.GetTransform().SetPosition({0, 0, 4});
  glide.SetTarget(&target);
  // The curve ends at 2, so the body passes the target at z = 4 and stops at 2 x 4 = 8.
  engine.Run(5, 0.25f);
  EXPECT_EQ(body.Position(), (Vector3{0, 0, 8}));
}

}  // namespace
}  // namespace yg
