// The components that show and answer shields: DamageableAnimator, ShieldChooseAttack,
// ShieldLinker and BlockFeedback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/block_feedback.h"
#include "combat/damageable.h"
#include "combat/damageable_animator.h"
#include "combat/shield_choose_attack.h"
#include "combat/shield_linker.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/feedback/feedback_player.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using D = Direction;

// An enemy with a state machine holding the parameters the shield components set.
struct EnemyFixture : ::testing::Test {
  // Both parameters are declared on the controller before the animator uses it, since the tests
  // read and write them by name.
  EnemyFixture() : enemy(engine.CreateObject("Enemy")) {
    auto& controller = engine.Assets().Create<AnimatorController>("EnemyAnimator");
    controller.parameters = {{"ShieldDirection0", AnimatorParameterType::Int},
                             {"LeftAttack", AnimatorParameterType::Bool}};
    controller.states.emplace_back().name = "Idle";
    animator = &enemy.AddComponent<Animator>();
    animator->controller = &controller;
    damageable = &enemy.AddComponent<Damageable>();
  }
  Engine engine;
  // A reference filled from the engine in the initialiser list, so the engine must stay declared
  // above it.
  SceneObject& enemy;
  Animator* animator = nullptr;
  Damageable* damageable = nullptr;
};

using DamageableAnimatorShows = EnemyFixture;

// Right is stored as 3 and Left as 4. The shield starts at Right, so 3 shows as soon as the view
// is added; the landed hit turns it to Left, its one available direction, and 4 shows.
TEST_F(DamageableAnimatorShows, TheShieldFacingWhenCreatedAndAfterEveryLandedHit) {
  damageable->shields = {Shield{D::Right, {D::Left}}};
  // The view is built detached so that its fields are set before it joins the enemy. It shows the
  // shield on joining, without waiting for a frame.
  auto prepared = engine.CreateDetached("View");
  auto& shows = prepared->AddComponent<DamageableAnimator>();
  shows.damageable = damageable;
  shows.animator = animator;
  enemy.AddChild(std::move(prepared));
  EXPECT_EQ(animator->GetInteger("ShieldDirection0"), 3);
  damageable->Damage(1, D::Up, Vector3::zero);
  EXPECT_EQ(animator->GetInteger("ShieldDirection0"), 4);
  engine.DestroyImmediate(shows.Owner());
  // Offers a new facing, so a view that was still listening would write a number other than 4
  // after the next hit.
  damageable->shields[0].directionAvailables = {D::Down};
  damageable->Damage(1, D::Up, Vector3::zero);
  EXPECT_EQ(animator->GetInteger("ShieldDirection0"), 4) << "unsubscribed when destroyed";
}

// Index 1 is out of range with one shield. The view logs one error on joining and one more for the
// hit, hence two, while the other damage listener still runs and the parameter keeps its initial
// 0.
TEST_F(DamageableAnimatorShows, NothingButAnErrorForAMissingShieldAndTheHitStillLands) {
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  damageable->shields = {Shield{D::Up, {D::Left}}};
  int landed = 0;
  damageable->onDamage.AddListener([&](int) { ++landed; });
  auto prepared = engine.CreateDetached("View");
  auto& shows = prepared->AddComponent<DamageableAnimator>();
  shows.damageable = damageable;
  shows.animator = animator;
  shows.shieldIndex = 1;
  enemy.AddChild(std::move(prepared));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "DamageableAnimator shieldIndex 1 names no shield (1 shields)"));
  damageable->Damage(2, D::Up, Vector3::zero);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(animator->GetInteger("ShieldDirection0"), 0);
}

using ShieldChooseAttackSide = EnemyFixture;

// The shield at index 1 decides: Up then Right gives true, and Right then Up gives false, so a
// Right shield in first place does not count.
TEST_F(ShieldChooseAttackSide, AttacksFromTheLeftWhenTheSecondShieldCoversTheRight) {
  auto& chooser = enemy.AddComponent<ShieldChooseAttack>();
  chooser.animator = animator;
  chooser.shieldDamager = damageable;
  chooser.leftAttackParameter.SetName("LeftAttack");
  damageable->shields = {Shield{D::Up, {}}, Shield{D::Right, {}}};
  chooser.ChooseAttackSide();
  EXPECT_TRUE(animator->GetBool("LeftAttack"));
  damageable->shields = {Shield{D::Right, {}}, Shield{D::Up, {}}};
  chooser.ChooseAttackSide();
  EXPECT_FALSE(animator->GetBool("LeftAttack"));

  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  // The call before left the parameter false. Setting it to true makes a skipped write
  // distinguishable from a write of false.
  animator->SetBool("LeftAttack", true);
  damageable->shields = {Shield{D::Right, {}}};
  chooser.ChooseAttackSide();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ShieldChooseAttack needs two shields, found 1"));
  EXPECT_TRUE(animator->GetBool("LeftAttack")) << "sets nothing";
}

// The text is matched by exact name or by number, so "4" acts as Left while "down" matches
// nothing. A Down swing plays the upper shield, and an Up swing has no player.
TEST(ShieldLinker, PlaysTheShieldFeedbackOfTheSwingDirection) {
  struct Case {
    const char* swing;
    const char* played;
  } cases[] = {{"Down", "up"},   {"Right", "right"}, {"Left", "left"}, {"4", "left"},
               {"Up", ""},       {"None", ""},       {"down", ""},     {"sideways", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swing);
    // A new engine per case keeps play counts from carrying over.
    Engine engine;
    SceneObject& hero = engine.CreateObject("Hero");
    auto& linker = hero.AddComponent<ShieldLinker>();
    auto& swing = engine.Assets().Create<SharedValue<std::string>>("KatanaDirection", std::string(c.swing));
    linker.katanaDirection = &swing;
    auto& left = hero.CreateChild("Left").AddComponent<FeedbackPlayer>();
    auto& up = hero.CreateChild("Up").AddComponent<FeedbackPlayer>();
    auto& right = hero.CreateChild("Right").AddComponent<FeedbackPlayer>();
    linker.leftShield = &left;
    linker.upShield = &up;
    linker.rightShield = &right;
    linker.LaunchFeedback();
    // Names are joined, so two feedbacks playing at once would give a text such as "leftup" and
    // fail the comparison.
    std::string played;
    if (left.PlayCount()) played += "left";
    if (up.PlayCount()) played += "up";
    if (right.PlayCount()) played += "right";
    EXPECT_EQ(played, c.played);
  }
}

TEST(BlockFeedback, RaisesOnBlockOnlyWhileTheFlagHoldsTrue) {
  Engine engine;
  auto& feedback = engine.CreateObject("Hero").AddComponent<BlockFeedback>();
  int blocks = 0;
  feedback.OnBlock.AddListener([&] { ++blocks; });
  // The flag asset is not assigned yet; the call must cope with that and raise nothing. The second
  // call finds it false, and the third, with true, is the one counted.
  feedback.TryLaunchFeedback();
  auto& blocked = engine.Assets().Create<SharedValue<bool>>("HasBeenBlocked", false);
  feedback.hasBeenBlocked = &blocked;
  feedback.TryLaunchFeedback();
  blocked.SetValue(true);
  feedback.TryLaunchFeedback();
  EXPECT_EQ(blocks, 1);
}

}  // namespace
}  // namespace yg
