/*
 * Tests the pieces that join an animator's state machine to events and shared values: behaviours
 * that raise events or write parameters when states change, and listeners that copy shared values
 * into parameters. The fixture loads one controller from JSON, and Make puts an Animator using it
 * on a new object. The tests then drive it with triggers, Play and Raise, and step the engine
 * before they check a change of state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/reflect.h"
#include "presentation/presentation_kinds.h"
#include "presentation/state_animation_events.h"
#include "presentation/int_listener_animator.h"
#include "presentation/bool_listener_animator.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// Keeps warnings only, each with its context, so that a test can tell which asset complained.
struct Warnings : LogSink {
  std::vector<std::string> lines;
  void Write(const LogEntry& e) override {
    if (e.level == LogLevel::Warning) lines.push_back(e.message + " @" + e.context);
  }
};

// A state machine with an Idle state and a Busy state reached by the Go trigger; the test
// content attaches behaviours to Busy.
constexpr const char* kStates = R"({"assets": [
  {"kind": "SendStateEvent", "id": "RelayOut", "eventName": "Out", "trigger": "Exit"},
  {"kind": "SendStateEvent", "id": "RelayNever", "eventName": "Never", "trigger": "None"},
  {"kind": "SendStateEvent", "id": "RelayBoth", "eventName": "Both", "trigger": 3},
  {"kind": "TimerTransition", "id": "Timer", "duration": 0, "stateName": "Done"},
  {"kind": "DelayTransition", "id": "Delay", "parameter": "Held", "duration": 0.5, "stateName": "Done"},
  {"kind": "OnEnterAddInt", "id": "AddTwo", "parameterName": "Count", "value": 2},
  {"kind": "OnExitSetFloat", "id": "Rest", "parameter": "Speed", "value": 0.25},
  {"kind": "InverseLerpParameter", "id": "Blend", "getParamater": "Speed", "setParamater": "Blend",
   "startValue": 0, "endValue": 2, "setOffset": 1, "setMultiplier": 10},
  {"kind": "SharedEvent<bool>", "id": "Guarding"},
  {"kind": "SharedEvent<int>", "id": "Combo"},
  {"kind": "StateMachineValueListenerBool", "id": "GuardListener", "Event": "Guarding", "paramater": "Held"},
  {"kind": "StateMachineValueListenerInt", "id": "ComboListener", "Event": "Combo", "paramater": "Speed"},
  {"kind": "AnimatorController", "id": "Machine", "defaultState": "Idle",
   "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Held", "type": "Bool"},
                  {"name": "Count", "type": "Int"}, {"name": "Speed", "type": "Float"},
                  {"name": "Blend", "type": "Float"}],
   "states": [
     {"name": "Idle", "length": 1, "loop": true, "behaviours": ["GuardListener", "ComboListener"]},
     {"name": "Busy", "length": 1, "loop": true, "behaviours": ["RelayOut", "RelayNever", "RelayBoth", "AddTwo",
                                                                 "Rest", "Blend"]},
     {"name": "Wait", "length": 1, "loop": true, "behaviours": ["Delay"]},
     {"name": "Quick", "length": 1, "loop": true, "behaviours": ["Timer"]},
     {"name": "Done", "length": 1, "loop": true}],
   "transitions": [{"from": "Idle", "to": "Busy", "conditions": [{"parameter": "Go", "mode": "If"}]}]}
]})";

struct Bridges : ::testing::Test {
  Bridges() {
    // The kinds are registered before loading because the JSON refers to them by name. The sink is
    // attached before loading too, so that warnings from the load are kept.
    RegisterPresentationKinds(engine.Types());
    engine.Log().AddSink(&warnings);
    ContentLoader loader(engine);
    const auto errors = loader.LoadTexts({{"states.json", kStates}});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
  }
  // Members are destroyed in reverse order, so warnings goes before the engine. Without this call
  // the engine would be left holding a dangling sink.
  ~Bridges() override { engine.Log().RemoveSink(&warnings); }
  Animator& Make() {
    SceneObject& o = engine.CreateObject("Knight");
    // The object stays inactive until its listeners and controller are in place, so that nothing
    // starts half set up.
    o.SetActive(false);
    events = &o.AddComponent<StateAnimationEvents>();
    for (const char* name : {"Out", "Never", "Both"}) {
      StateAnimationEvents::StateEvent e;
      e.eventName = std::string(name);
      // name is captured by value because it changes with each pass; the pointer stays valid, as
      // it points to a string literal.
      e.reponse.AddListener([this, name] { heard.push_back(name); });
      events->stateEvents.push_back(std::move(e));
    }
    auto& a = o.AddComponent<Animator>();
    a.controller = engine.Assets().Find<AnimatorController>("Machine");
    o.SetActive(true);
    return a;
  }
  Engine engine;
  Warnings warnings;
  StateAnimationEvents* events = nullptr;
  std::vector<std::string> heard;
};

TEST_F(Bridges, StateEventsRelayOnTheirMomentsAndParametersFollowTheState) {
  Animator& a = Make();
  engine.Step(0.02f);
  a.SetTrigger("Go");
  engine.Step(0.02f);
  ASSERT_EQ(a.CurrentStateName(), "Busy");
  // Entering Busy sets off RelayBoth at once, while RelayOut waits for the exit.
  EXPECT_THAT(heard, ElementsAre("Both"));
  EXPECT_EQ(a.GetInteger("Count"), 2);
  a.SetFloat("Speed", 1.5f);
  engine.Step(0.02f);
  // 1.5 lies 0.75 of the way from 0 to 2; times 10 plus the offset of 1 gives 8.5.
  EXPECT_FLOAT_EQ(a.GetFloat("Blend"), 1 + 10 * 0.75f);
  // Play leaves Busy without a transition, yet the exit behaviours still run, in the order the
  // state lists them: Out, then Both. Rest also sets Speed back to 0.25.
  a.Play("Done");
  engine.Step(0.02f);
  EXPECT_THAT(heard, ElementsAre("Both", "Out", "Both"));
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.25f);
}

TEST_F(Bridges, TimedTransitionsPlayTheirStateAndADelayRestartsWhileItsBoolIsFalse) {
  Animator& a = Make();
  engine.Step(0.02f);
  a.Play("Quick");
  engine.Step(0.02f);  // entered and updated: a duration of 0 plays at once
  engine.Step(0.02f);
  EXPECT_EQ(a.CurrentStateName(), "Done");

  a.Play("Wait");
  a.SetBool("Held", true);
  engine.Run(15, 0.02f);  // 0.3 s held
  // One frame with Held false throws away the 0.3 s. Were that time kept, the next 0.4 s would
  // make 0.7 s, past the delay of 0.5 s, and Wait would already be over.
  a.SetBool("Held", false);
  engine.Step(0.02f);
  a.SetBool("Held", true);
  engine.Run(20, 0.02f);  // 0.4 s since the restart: not yet
  EXPECT_EQ(a.CurrentStateName(), "Wait");
  engine.Run(10, 0.02f);
  EXPECT_EQ(a.CurrentStateName(), "Done");
}

TEST_F(Bridges, ValueListenersWarnUntilTheirStateWasEnteredThenWriteTheirParameter) {
  // Raised before any state machine exists: the buffered value reaches the listener as soon
  // as its animator is enabled, before its state was ever entered.
  engine.Assets().Find<SharedEvent<bool>>("Guarding")->Raise(true);
  Animator& a = Make();
  // Only GuardListener complains: nothing was raised on Combo yet, so its listener had no value to
  // pass on.
  EXPECT_THAT(warnings.lines,
              ElementsAre("Animator reference not found for Guarding State Machine Atom Listener @GuardListener"));
  engine.Step(0.02f);  // Idle entered: the listeners learn their state machine
  engine.Assets().Find<SharedEvent<int>>("Combo")->Raise(3);
  // An int event can feed a float parameter: 3 arrives as 3.0.
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 3.0f);
  engine.Assets().Find<SharedEvent<bool>>("Guarding")->Raise(false);
  EXPECT_FALSE(a.GetBool("Held"));
  // The raises made after Idle was entered found their animator, so the count stays at one.
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(Bridges, ListenerComponentsWriteTheirParameterByHash) {
  Animator& a = Make();
  auto& held = engine.Assets().Create<SharedValue<bool>>("HeldValue");
  held.SetValue(true);
  auto& combo = *engine.Assets().Find<SharedEvent<int>>("Combo");
  combo.Raise(4);
  SceneObject& o = engine.CreateObject("Bridge");
  // Both sources already hold a value, and the object is switched on only after each listener
  // knows its animator, parameter and source.
  o.SetActive(false);
  auto& boolListener = o.AddComponent<BoolListenerAnimator>();
  boolListener.animator = &a;
  boolListener.paramaterName.SetName("Held");
  boolListener.variable = &held;
  auto& intListener = o.AddComponent<IntListenerAnimator>();
  intListener.animator = &a;
  intListener.paramaterName.SetName("Count");
  intListener.reference = &combo;
  o.SetActive(true);
  engine.Step(0.02f);
  EXPECT_TRUE(a.GetBool("Held"));      // the current value when it first ran
  EXPECT_EQ(a.GetInteger("Count"), 4);  // the buffered raise on subscribing
  held.SetValue(false);
  combo.Raise(7);
  EXPECT_FALSE(a.GetBool("Held"));
  // The ComboListener on the Idle state hears these raises too, but it writes Speed, so Count
  // shows the work of this component alone.
  EXPECT_EQ(a.GetInteger("Count"), 7);
  intListener.SetEnabled(false);
  combo.Raise(9);
  EXPECT_EQ(a.GetInteger("Count"), 7);
}

}  // namespace
}  // namespace yg
