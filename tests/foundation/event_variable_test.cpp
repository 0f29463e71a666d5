/*
 * Watches a shared string through a listener component and counts the responses when the string
 * becomes the listener's name. Each test makes the listener on an inactive object, activates it
 * and steps the engine, since a string that already matches is only noticed on the listener's
 * first run.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/event_variable.h"
#include "platform/engine.h"

namespace yg {
namespace {

struct EventVariableTest : ::testing::Test {
  // A listener for "Boss" on an inactive object, so that its fields are set before it is created.
  SceneObject& MakeListener(SharedValue<std::string>* watched) {
    SceneObject& obj = engine.CreateObject("listener");
    obj.SetActive(false);
    auto& listener = obj.AddComponent<EventVariable>();
    listener.Name = "Boss";
    listener.stringVariable = watched;
    listener.Reponse.AddListener([&] { ++responses; });
    return obj;
  }
  Engine engine;
  // Initialised from engine, so it must stay declared after it.
  SharedValue<std::string>& phase = engine.Assets().Create<SharedValue<std::string>>("phase");
  int responses = 0;
};

TEST_F(EventVariableTest, RespondsToEachChangeToItsNameUntilDestroyed) {
  SceneObject& obj = MakeListener(&phase);
  obj.SetActive(true);
  engine.Step(0.25f);
  EXPECT_EQ(responses, 0);
  phase.SetValue("Boss");
  phase.SetValue("Shop");
  EXPECT_EQ(responses, 1);
  // Leaving the name and coming back counts as a new change, so the count goes from 1 to 2.
  phase.SetValue("Boss");
  EXPECT_EQ(responses, 2);
  engine.Destroy(obj);
  // The frame lets the requested destruction take place before the string changes again.
  engine.Step(0.25f);
  phase.SetValue("Shop");
  phase.SetValue("Boss");
  EXPECT_EQ(responses, 2);
  EXPECT_EQ(phase.OnChanged().SubscriberCount(), 0u) << "unsubscribed when destroyed";
}

TEST_F(EventVariableTest, AStringThatAlreadyEqualsTheNameRespondsWhenItFirstRuns) {
  phase.SetInitialValue("Boss");
  phase.OnEnabled();  // back to its initial value without raising anything
  MakeListener(&phase).SetActive(true);
  EXPECT_EQ(responses, 0) << "not before its first run";
  engine.Step(0.25f);
  EXPECT_EQ(responses, 1);
  // The check of the starting value happens once: a further frame with the string unchanged adds
  // no response.
  engine.Step(0.25f);
  EXPECT_EQ(responses, 1);
}

TEST_F(EventVariableTest, WithoutAStringItIsQuiet) {
  MakeListener(nullptr).SetActive(true);
  engine.Run(2, 0.25f);
  phase.SetValue("Boss");
  EXPECT_EQ(responses, 0);
}

}  // namespace
}  // namespace yg
