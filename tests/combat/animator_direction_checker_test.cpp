/*
 * Feeds direction vectors to a checker and reads back which triggers it sets on the animator.
 * Check turns the vector into a direction name, looks the name up in directionParameters and sets
 * the trigger whose hash is stored there; a name without an entry is logged as an error. Triggers
 * and captured errors carry over from call to call, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include "combat/animator_direction_checker.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

TEST(AnimatorDirectionChecker, SetsTheTriggerNamedForTheMatchedEntryWhileEnabled) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  auto& controller = engine.Assets().Create<AnimatorController>("HeroAnimator");
  controller.parameters = {{"SwingUp", AnimatorParameterType::Trigger}, {"SwingRight", AnimatorParameterType::Trigger}};
  controller.states.emplace_back().name = "Idle";
  SceneObject& hero = engine.CreateObject("Hero");
  auto& animator = hero.AddComponent<Animator>();
  animator.controller = &controller;
  auto& checker = hero.AddComponent<AnimatorDirectionChecker>();
  checker.animator = &animator;
  // The second entry differs from the first only in case and points at the other trigger, so
  // matching both for {0, 1} would set SwingRight too early.
  checker.directionParameters = {{"Up", AnimatorHash("SwingUp")}, {"up", AnimatorHash("SwingRight")},
                                 {"Right", AnimatorHash("SwingRight")}};

  checker.Check({0, 1});
  EXPECT_TRUE(animator.IsTriggerSet("SwingUp"));
  EXPECT_FALSE(animator.IsTriggerSet("SwingRight"));
  checker.Check({1, 0});
  EXPECT_TRUE(animator.IsTriggerSet("SwingRight"));

  checker.Check({-1, 0});
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "AnimatorDirectionChecker has no parameter for the direction \"Left\""));

  // Nothing has consumed this trigger since the first check, so it must be cleared to show that a
  // disabled checker leaves it alone.
  animator.ResetTrigger("SwingUp");
  checker.SetEnabled(false);
  checker.Check({0, 1});
  EXPECT_FALSE(animator.IsTriggerSet("SwingUp")) << "unsubscribed while disabled";
  checker.SetEnabled(true);
  checker.Check({0, 1});
  EXPECT_TRUE(animator.IsTriggerSet("SwingUp"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace yg
