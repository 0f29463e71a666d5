/*
 * Checks the records that pass a formula's published results on as int or float, and the component
 * that manages lists of them. Between Register and Unregister, a record hears each Evaluate on its
 * formula, compares the result with its stored Value and calls its Response when it differs. The
 * component registers its records when it becomes enabled and removes them when disabled.
 */
#include "foundation/function_listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace yg {
namespace {

struct FunctionListenersTest : ::testing::Test {
  // The formula "x" publishes its argument unchanged, so tests choose directly what listeners
  // hear.
  FunctionAsset& Identity(std::string id) {
    auto& asset = engine.Assets().Create<FunctionAsset>(std::move(id));
    asset.functionType = FunctionType::Math;
    asset.SetMath("x");
    return asset;
  }
  Engine engine;
};

TEST_F(FunctionListenersTest, IntListenerTruncatesTowardZeroAndSkipsRepeatedValues) {
  FunctionAsset& level = Identity("level");
  FunctionIntListener listener;
  listener.function = &level;
  std::vector<int> responses;
  listener.Response.AddListener([&](const int& v) { responses.push_back(v); });
  listener.Register();

  struct Step {
    float input;
    std::vector<int> expected;  // responses so far
  };
  // The steps share one listener, so their order matters: 0 is delivered because the value before
  // it was -2.9.
  const Step steps[] = {
      {2.9f, {2}},
      {2.9f, {2}},  // the same value again reaches nothing
      {-2.9f, {2, -2}},
      {0.0f, {2, -2, 0}},
      {3e9f, {2, -2, 0, 2147483647}},  // saturates at the int range
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "input " << step.input);
    level.Evaluate(step.input);
    EXPECT_EQ(responses, step.expected);
    // Value keeps the untruncated input: after -2.9 it holds -2.9, although the response received
    // -2.
    EXPECT_EQ(listener.Value, step.input);
  }
  listener.Unregister();
  level.Evaluate(7.0f);
  EXPECT_EQ(responses.size(), 4u);
}

TEST_F(FunctionListenersTest, FloatListenerPassesEachNewValueOnce) {
  FunctionAsset& hp = Identity("hp");
  FunctionFloatListener listener;
  listener.function = &hp;
  std::vector<float> responses;
  listener.Response.AddListener([&](const float& v) { responses.push_back(v); });
  listener.Register();
  listener.Register();  // registering twice still delivers once
  for (float v : {0.0f, 1.5f, 1.5f, -0.25f}) hp.Evaluate(v);
  EXPECT_EQ(responses, (std::vector<float>{1.5f, -0.25f})) << "0 equals the initial Value";
}

TEST_F(FunctionListenersTest, ComponentRegistersWhileEnabledFloatsFirstInArrayOrder) {
  FunctionAsset& hp = Identity("hp");
  std::string log;
  auto& obj = engine.CreateObject("ui");
  auto& listeners = obj.AddComponent<FunctionListeners>();
  // Deactivated first so the lists can be filled while nothing is registered; activation below
  // then registers them.
  obj.SetActive(false);
  listeners.functionIntListeners.resize(1);
  listeners.functionFloatListeners.resize(2);
  listeners.functionIntListeners[0].function = &hp;
  listeners.functionIntListeners[0].Response.AddListener([&](const int& v) { log += "I" + std::to_string(v) + " "; });
  for (int i = 0; i < 2; ++i) {
    listeners.functionFloatListeners[i].function = &hp;
    listeners.functionFloatListeners[i].Response.AddListener(
        [&log, i](const float& v) { log += "F" + std::to_string(i) + ":" + std::to_string(static_cast<int>(v)) + " "; });
  }
  hp.Evaluate(3.0f);
  EXPECT_EQ(log, "") << "nothing registered before the component is enabled";

  obj.SetActive(true);
  hp.Evaluate(4.0f);
  // The float records come first although the int record was set up before them.
  EXPECT_EQ(log, "F0:4 F1:4 I4 ");

  listeners.SetEnabled(false);
  EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 0u);
  hp.Evaluate(5.0f);
  EXPECT_EQ(log, "F0:4 F1:4 I4 ");

  listeners.SetEnabled(true);
  // 4 equals the Value stored before disabling, so it stays silent; 6 differs and passes.
  hp.Evaluate(4.0f);
  EXPECT_EQ(log, "F0:4 F1:4 I4 ") << "Value survives disable and enable";
  hp.Evaluate(6.0f);
  EXPECT_EQ(log, "F0:4 F1:4 I4 F0:6 F1:6 I6 ");
}

TEST_F(FunctionListenersTest, ListenerWithoutAFunctionRegistersNothing) {
  FunctionAsset& hp = Identity("hp");
  auto& listeners = engine.CreateObject("ui").AddComponent<FunctionListeners>();
  listeners.SetEnabled(false);
  listeners.functionFloatListeners.resize(1);
  listeners.functionIntListeners.resize(1);
  // Enabling and disabling with null functions must pass without error.
  listeners.SetEnabled(true);
  listeners.SetEnabled(false);
  EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 0u);

  // Unregistering removes the handler from the formula it was added to, even after a change.
  FunctionFloatListener moved;
  moved.function = &hp;
  moved.Register();
  // Cleared while registered, so Unregister cannot rely on this field to find the formula.
  moved.function = nullptr;
  moved.Unregister();
  EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 0u);
}

TEST_F(FunctionListenersTest, CopiedOrDestroyedRecordsLeaveNoHandlerBehind) {
  FunctionAsset& hp = Identity("hp");
  float heard = 0;
  {
    FunctionFloatListener listener;
    listener.function = &hp;
    listener.Response.AddListener([&](const float& v) { heard = v; });
    listener.Register();
    // Copied while the original is registered, the case in which a duplicated registration would
    // show in the count.
    FunctionFloatListener copy(listener);
    EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 1u) << "a copy starts unregistered";
    copy.Register();
    EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 2u);
  }
  // Leaving the block destroyed both records without Unregister, so their destructors must have
  // removed the handlers.
  EXPECT_EQ(hp.OnEvaluate().ListenerCount(), 0u);
  hp.Evaluate(2.0f);
  EXPECT_EQ(heard, 0.0f);
}

}  // namespace
}  // namespace yg
