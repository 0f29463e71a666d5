#include "combat/enemy_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_kinds.h"
#include "combat/enemy_behaviour_animation.h"
#include "foundation/foundation_kinds.h"
#include "platform/animation.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// An orc whose behaviour sits on the root and whose animator, with the attack animation, sits
// on a child model; the weapon is a child of the model, its collider off until the strike.
// The attack state lasts 1 s: its events strike from 0.25 to 0.75, and it returns to idle at
// its end, where EnemyAttackFinished starts the recovery.
constexpr const char* kOrc = R"({
  "assets": [
    {"kind": "EnemyAttackFinished", "id": "AttackDone"},
    {"kind": "AnimatorController", "id": "OrcAnimator", "defaultState": "Idle",
     "parameters": [{"name": "Attack", "type": "Trigger"}],
     "states": [{"name": "Idle", "length": 1, "loop": true},
                {"name": "Attack", "length": 1, "behaviours": ["AttackDone"],
                 "events": [{"time": 0.25, "function": "StartAttack"}, {"time": 0.75, "function": "StopAttack"}]}],
     "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
                     {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ],
  "templates": [{"id": "Orc", "root": {"name": "Orc", "components": [
      {"kind": "EnemyBehaviour", "enemyBehaviourAnimation": "Orc/Model", "timeBeforeAttack": 1}],
    "children": [{"name": "Model", "components": [
        {"kind": "EnemyBehaviourAnimation", "animator": "Orc/Model", "attackParameter": {"name": "Attack"},
         "attackCollider": "Orc/Model/Weapon"},
        {"kind": "Animator", "controller": "OrcAnimator"}],
      "children": [{"name": "Weapon", "components": [
        {"kind": "BoxCollider", "enabled": false, "isTrigger": true, "size": [1, 1, 1]}]}]}]}}]
})";

struct EnemyAttackTest : ::testing::Test {
  EnemyAttackTest() {
    RegisterFoundationKinds(engine.Types());
    RegisterCombatKinds(engine.Types());
    ContentLoader loader(engine);
    const ContentErrors errors = loader.LoadTexts({{"orc.json", kOrc}});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
    SceneObject& orc = engine.Instantiate(*engine.Assets().Find<Template>("Orc")->Root());
    behaviour = orc.GetComponent<EnemyBehaviour>();
    animation = orc.Find("Model")->GetComponent<EnemyBehaviourAnimation>();
    animator = orc.Find("Model")->GetComponent<Animator>();
    weapon = orc.Find("Model/Weapon")->GetComponent<Collider>();
    const auto at = [this](const std::string& what) { return what + " @" + std::to_string(frame); };
    behaviour->OnBeforeAttack.AddListener([=, this] { heard.push_back(at("before")); });
    behaviour->OnAttackComplete.AddListener([=, this] { heard.push_back(at("complete")); });
    animation->OnAttack.AddListener([=, this](bool on) {
      heard.push_back(at(std::string(on ? "strike" : "sheathe") + (weapon->Enabled() ? " armed" : " unarmed")));
    });
    Steps(1);
    heard.clear();
  }
  // Steps frames of 0.25 s, noting each change of the animator's state.
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      const std::string before = animator->CurrentStateName();
      engine.Step(0.25f);
      if (animator->CurrentStateName() != before)
        heard.push_back(animator->CurrentStateName() + " @" + std::to_string(frame));
    }
  }

  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  EnemyBehaviour* behaviour = nullptr;
  EnemyBehaviourAnimation* animation = nullptr;
  Animator* animator = nullptr;
  Collider* weapon = nullptr;
  int frame = 0;
  std::vector<std::string> heard;
};

TEST_F(EnemyAttackTest, RunsWindUpTriggerStrikeAndRecoveryEndingAfterTheAttackStateIsLeft) {
  struct Case {
    float timeAfterAttack;
    const char* complete;
  };
  // The attack state is left at frame 8; the recovery ends at the behaviour's next update
  // (frame 9) with no recovery time, and two frames after leaving with 0.5 s.
  for (const Case& c : {Case{0.0f, "complete @9"}, Case{0.5f, "complete @10"}}) {
    SCOPED_TRACE("timeAfterAttack " + std::to_string(c.timeAfterAttack));
    behaviour->timeAfterAttack = c.timeAfterAttack;
    heard.clear();
    frame = 0;
    behaviour->PrepareAttack();
    Steps(14);
    EXPECT_THAT(heard, ElementsAre("before @4", "Attack @4", "strike armed @5", "sheathe unarmed @7", "Idle @8",
                                   c.complete));
    EXPECT_FALSE(weapon->Enabled());
  }
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
}

TEST_F(EnemyAttackTest, PreparingAgainDuringTheWindUpRestartsItAndTriggersOnce) {
  behaviour->PrepareAttack();
  Steps(2);
  behaviour->PrepareAttack();
  heard.clear();
  frame = 0;
  Steps(20);
  EXPECT_THAT(heard, ElementsAre("before @4", "Attack @4", "strike armed @5", "sheathe unarmed @7", "Idle @8",
                                 "complete @9"));
}

TEST_F(EnemyAttackTest, StopAttackWithoutStartDisarmsAndRaisesFalse) {
  weapon->SetEnabled(true);
  animation->StopAttack();
  EXPECT_FALSE(weapon->Enabled());
  EXPECT_THAT(heard, ElementsAre("sheathe unarmed @1"));
}

TEST_F(EnemyAttackTest, MissingPartsLogErrorsAndTheSequenceGoesOn) {
  // No collider: the strike is still announced.
  animation->attackCollider = nullptr;
  animation->StartAttack();
  EXPECT_THAT(heard, ElementsAre("strike unarmed @1"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "has no attackCollider"));

  // No animation to trigger: the wind-up still ends with OnBeforeAttack.
  heard.clear();
  frame = 0;
  behaviour->enemyBehaviourAnimation = nullptr;
  behaviour->PrepareAttack();
  Steps(6);
  EXPECT_THAT(heard, ElementsAre("before @4"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "has no enemyBehaviourAnimation"));

  // An attack state on an animator with no EnemyBehaviour above it.
  SceneObject& dummy = engine.CreateObject("Dummy");
  Animator& lone = dummy.AddComponent<Animator>();
  lone.controller = engine.Assets().Find<AnimatorController>("OrcAnimator");
  engine.Step(0.25f);
  lone.Play("Attack");
  lone.Play("Idle");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "found no EnemyBehaviour on Dummy"));
}

}  // namespace
}  // namespace yg
