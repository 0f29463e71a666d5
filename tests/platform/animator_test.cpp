/*
 * Drives a small animator controller, loaded from JSON text, in steps of 0.25 seconds and compares
 * state names, animation events and behaviour calls with what is expected; two further tests cover
 * the loading of hashes and the feedback player. Tracer and Receiver append to one global list,
 * which the fixture empties after loading and tests empty between phases, so that a comparison
 * sees one phase only. Every state lasts 1 second, so at speed 1 a step is a quarter of a state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/content/template.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/feedback.h"
#include "platform/reflect.h"

namespace yg {
namespace {

std::vector<std::string> gHeard;

// A behaviour that records its moments with its own count, to show copies are per animator.
struct Tracer : StateBehaviourKind<Tracer> {
  std::string tag;
  // Not described to the loader, so content cannot set it; only updates of this very copy raise
  // it.
  int updates = 0;
  void OnStateEnter(Animator& a) override { gHeard.push_back(a.Owner().Name() + " enter " + tag); }
  void OnStateUpdate(Animator&) override { ++updates; }
  void OnStateExit(Animator& a) override { gHeard.push_back(a.Owner().Name() + " exit " + tag); }
  static void Describe(KindBuilder<Tracer>& k) {
    k.Base<StateBehaviour>();
    k.Field("tag", &Tracer::tag);
  }
};

// Receives animation events.
struct Receiver : Component {
  static constexpr std::string_view kKindName = "Receiver";
  void Strike() { gHeard.push_back("Strike"); }
  void Say(const std::string& s) { gHeard.push_back("Say " + s); }
  void Count(int n) { gHeard.push_back("Count " + std::to_string(n)); }
  // std::to_string gives six decimals, so 1.5 becomes "1.500000" and the first four characters
  // "1.50".
  void Scale(float f) { gHeard.push_back("Scale " + std::to_string(f).substr(0, 4)); }
  static void Describe(KindBuilder<Receiver>& k) {
    // Animation events find these operations by name: the strings must match the "function"
    // entries in the content below.
    k.Op("Strike", &Receiver::Strike);
    k.Op("Say", &Receiver::Say);
    k.Op("Count", &Receiver::Count);
    k.Op("Scale", &Receiver::Scale);
  }
};

// The transition to Death has no "from" and so applies in any state. Attack does not loop and
// leaves only by its exit time, at the end of its single pass. Its events sit at 0, 0.5, 0.75 and
// 1, all of which steps of 0.25 hit exactly.
constexpr const char* kContent = R"({"assets": [
  {"kind": "Tracer", "id": "IdleTrace", "tag": "idle"},
  {"kind": "Tracer", "id": "AttackTrace", "tag": "attack"},
  {"kind": "AnimatorController", "id": "Enemy", "defaultState": "Idle",
   "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool"},
                  {"name": "Shield", "type": "Int"}],
   "states": [
     {"name": "Idle", "length": 1, "loop": true, "behaviours": ["IdleTrace"]},
     {"name": "Attack", "length": 1, "behaviours": ["AttackTrace"],
      "events": [{"time": 0, "function": "Say", "stringParameter": "go"},
                 {"time": 0.5, "function": "Strike"}, {"time": 0.75, "function": "Count", "intParameter": 3},
                 {"time": 1, "function": "Scale", "floatParameter": 1.5}]},
     {"name": "Death", "length": 1},
     {"name": "Guard", "length": 1}],
   "transitions": [
     {"to": "Death", "conditions": [{"parameter": "Dead", "mode": "If"}]},
     {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
     {"from": "Idle", "to": "Guard", "conditions": [{"parameter": "Shield", "mode": "Greater", "threshold": 1}]},
     {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
]})";

struct AnimatorFixture : ::testing::Test {
  AnimatorFixture() {
    engine.Types().Register<Tracer>("Tracer");
    engine.Types().Register<Receiver>("Receiver");
    ContentLoader loader(engine);
    const ContentErrors errors = loader.LoadTexts({{"anim.json", kContent}});
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a constructor; a failed
    // load is recorded and the test body still runs.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
    gHeard.clear();
  }
  Animator& Make(const std::string& name) {
    SceneObject& o = engine.CreateObject(name);
    // The events of Attack call operations on a component of the animator's own object, so the
    // receiver sits beside it.
    o.AddComponent<Receiver>();
    auto& a = o.AddComponent<Animator>();
    // Set after the component is added, so the default state is entered only once the engine
    // steps; tests step before they look at the state.
    a.controller = engine.Assets().Find<AnimatorController>("Enemy");
    return a;
  }
  Engine engine;
};

using AnimatorMachine = AnimatorFixture;
using V = std::vector<std::string>;

TEST_F(AnimatorMachine, TriggerFiresOnceEventsCallOperationsAndExitTimeReturns) {
  Animator& a = Make("Orc");
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.SetTrigger("Attack");
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Attack");
  EXPECT_FALSE(a.IsTriggerSet("Attack"));  // consumed by the transition
  // "Say go" is not in the list yet although its time is 0: the frame that enters Attack does not
  // advance it. The next four frames bring it to 0.25, 0.5, 0.75 and 1.
  EXPECT_EQ(gHeard, (V{"Orc enter idle", "Orc exit idle", "Orc enter attack"}));
  gHeard.clear();
  engine.Run(4, 0.25f);
  // Time 0 passes on the first frame; 1.0 on the fourth, which also meets the exit time.
  EXPECT_EQ(gHeard, (V{"Say go", "Strike", "Count 3", "Scale 1.50", "Orc exit attack", "Orc enter idle"}));
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorMachine, AnyStateConditionsAndHashesSelectTransitions) {
  Animator& a = Make("Orc");
  engine.Step(0.25f);
  a.SetInteger(StringToHash("Shield"), 1);
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");  // 1 is not greater than 1
  // Both ways of hashing a name must reach the same parameter. Now 2 is greater than the threshold
  // of 1.
  a.SetInteger(AnimatorHash("Shield").Hash(), 2);
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Guard");
  // Guard has no transition of its own, so only the one without a "from" can lead out of it.
  a.SetBool("Dead", true);
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Death");
  engine.Step(0.25f);
  EXPECT_EQ(a.CurrentStateName(), "Death");  // any-state transitions do not re-enter the current state
  // Play switches at once. Dead is still true, but no step follows in which it could lead back to
  // Death.
  a.Play("Idle");
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorMachine, EachAnimatorHasItsOwnBehavioursAndSpeedScalesTime) {
  Animator& a = Make("A");
  Animator& b = Make("B");
  b.speed = 2;
  engine.Run(2, 0.25f);
  // The cast relies on the content, where a Tracer is the one behaviour of Idle.
  auto* ta = static_cast<Tracer*>(a.BehavioursOf("Idle")[0]);
  auto* tb = static_cast<Tracer*>(b.BehavioursOf("Idle")[0]);
  EXPECT_NE(ta, tb);
  EXPECT_EQ(ta->updates, 2);
  // The asset serves only as the pattern for the copies and is never updated itself.
  EXPECT_EQ(static_cast<Tracer*>(engine.Assets().Find<StateBehaviour>("IdleTrace"))->updates, 0);
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
  // Two steps at double speed make 1 second, a full pass; the looping state reports 1 here, not 0.
  EXPECT_FLOAT_EQ(b.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorMachine, UnknownParametersAndStatesWarnAndDisablingLeavesTheState) {
  Animator& a = Make("Orc");
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  engine.Step(0.25f);
  a.SetTrigger("Nope");
  a.SetBool("Attack", true);  // a trigger, not a bool
  a.Play("Nowhere");
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parameter 'Nope' does not exist."));
  gHeard.clear();
  // Leaving the state happens within the call, without a step.
  a.SetEnabled(false);
  EXPECT_EQ(gHeard, V{"Orc exit idle"});
}

TEST(AnimatorHashRecord, HashIsRecomputedFromTheNameWhenLoaded) {
  Engine engine;
  struct Holder : Component {
    AnimatorHash parameter;
    static void Describe(KindBuilder<Holder>& k) { k.Field("parameter", &Holder::parameter); }
  };
  engine.Types().Register<Holder>("Holder");
  ContentLoader loader(engine);
  // The stored hash of 5 does not belong to "Attack"; the loaded field must carry the one computed
  // from the name.
  const auto errors = loader.LoadTexts({{"h.json", R"({"templates": [{"id": "T", "root": {"name": "T",
      "components": [{"kind": "Holder", "parameter": {"hash": 5, "name": "Attack"}}]}}]})"}});
  ASSERT_TRUE(errors.empty());
  SceneObject& copy = engine.Instantiate(*engine.Assets().Find<Template>("T")->Root());
  EXPECT_EQ(copy.GetComponent<Holder>()->parameter.Hash(), StringToHash("Attack"));
  EXPECT_NE(StringToHash("Attack"), StringToHash("attack"));
}

TEST(FeedbackPlayerPlays, CountsPlaysAndStampsTheTime) {
  Engine engine;
  auto& p = engine.CreateObject("Shield").AddComponent<FeedbackPlayer>();
  p.feedbacks = {{"Sound", 1}, {"Shake", 0.5f}};
  engine.Step(0.25f);
  // -1 stands until the first play. The plays then come at 0.25 and 0.5 seconds, and the later one
  // is kept.
  EXPECT_EQ(p.LastPlayTime(), -1);
  p.PlayFeedbacks();
  engine.Step(0.25f);
  p.PlayFeedbacks();
  EXPECT_EQ(p.PlayCount(), 2);
  EXPECT_FLOAT_EQ(p.LastPlayTime(), 0.5f);
  EXPECT_EQ(p.PlayedSteps(), (V{"Sound", "Shake", "Sound", "Shake"}));
  p.SetEnabled(false);
  // A disabled player ignores the call, so the count stays at 2.
  p.PlayFeedbacks();
  EXPECT_EQ(p.PlayCount(), 2);
}

}  // namespace
}  // namespace yg
