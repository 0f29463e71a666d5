/*
 * Enables a resetter component and reads one log to see the order of its work: values go back to
 * their initial state, post-processors run, the queue is drained, and completion is signalled. The
 * fixture moves two values away from their initial state and subscribes to them, so a reset that
 * raises events leaves a trace. MakeResetter hands out a configured component on an inactive
 * object, and a test starts the reset by activating that object. FindAll is the exception, as it
 * collects and resets values when called directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/shared_value_resetter.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "tests/foundation/action_log.h"

namespace yg {
namespace {

using test::LoggedAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A value kind that cannot go back to an initial value.
class Unresettable : public SharedValue<int> {
 public:
  // It still derives from SharedValue<int>, so a search by type finds it and this answer alone
  // marks it as one to leave out.
  bool CanReset() const override { return false; }
};

struct SharedValueResetterTest : ::testing::Test {
  SharedValueResetterTest() {
    hp.SetInitialValue(10);
    title.SetInitialValue("start");
    // The values move before the subscriptions below, so "hp 3" and "title later" never reach the
    // log. Passing false keeps a subscription from reporting the current value at once.
    hp.SetValue(3);
    title.SetValue("later");
    hp.OnChanged().Subscribe([&](const int& v) { log.push_back("hp " + std::to_string(v)); }, false);
    title.OnChanged().Subscribe([&](const std::string& v) { log.push_back("title " + v); }, false);
  }
  // A resetter on an inactive object, so that its fields are set before it is enabled.
  SharedValueResetter& MakeResetter() {
    SceneObject& obj = engine.CreateObject("resetter");
    obj.SetActive(false);
    auto& resetter = obj.AddComponent<SharedValueResetter>();
    // The list order is the reverse of the creation order, so a log that starts with title shows
    // that the reset follows the list.
    resetter.sharedValues = {&title, &hp};
    resetter.postProcessors = {&post};
    resetter.queue = &queue;
    resetter.OnResetCompleted.AddListener([&] { log.push_back("completed"); });
    return resetter;
  }

  // Members are initialized in declaration order, and the references below are created through
  // engine, so it has to come first.
  Engine engine;
  std::vector<std::string> log;
  SharedValue<int>& hp = engine.Assets().Create<SharedValue<int>>("hp");
  SharedValue<std::string>& title = engine.Assets().Create<SharedValue<std::string>>("title");
  SharedActionQueue& queue = engine.Assets().Create<SharedActionQueue>("queue");
  LoggedAction& post = engine.Assets().Create<LoggedAction>("post", &log);
  LoggedAction& queued = engine.Assets().Create<LoggedAction>("queued", &log);
  LoggedAction& late = engine.Assets().Create<LoggedAction>("late", &log);
};

TEST_F(SharedValueResetterTest, WhenEnabledResetsThenPostProcessesThenEmptiesTheQueueThenCompletes) {
  for (bool events : {true, false}) {
    SCOPED_TRACE(events);
    // The first round has already reset both values, so they are moved away again. Their
    // subscribers log these changes, hence the clear that follows.
    hp.SetValue(3);
    title.SetValue("later");
    log.clear();
    queue.Enqueue(&queued);
    auto& resetter = MakeResetter();
    resetter.shouldTriggerEvent = events;
    resetter.Owner().SetActive(true);
    if (events)
      EXPECT_THAT(log, ElementsAre("title start", "hp 10", "post", "queued", "completed"));
    else
      EXPECT_THAT(log, ElementsAre("post", "queued", "completed")) << "values are reset silently";
    EXPECT_EQ(hp.Value(), 10);
    EXPECT_EQ(title.Value(), "start");
    // As loaded: no change left to read (a new run's gold delta shows 0, not the last run's gold).
    EXPECT_EQ(hp.PreviousValue(), 10);
    EXPECT_EQ(title.PreviousValue(), "start");
    EXPECT_TRUE(queue.Empty());
  }
}

TEST_F(SharedValueResetterTest, AnActionQueuedByAPostProcessorIsPerformedByTheSameReset) {
  // late enters the queue during post-processing, before the drain starts, so it is performed
  // ahead of "completed".
  post.Then([&] { queue.Enqueue(&late); });
  MakeResetter().Owner().SetActive(true);
  EXPECT_THAT(log, ElementsAre("title start", "hp 10", "post", "late", "completed"));
}

TEST_F(SharedValueResetterTest, ResetsAgainEachTimeItIsEnabled) {
  auto& resetter = MakeResetter();
  resetter.sharedValues = {&hp};
  resetter.Owner().SetActive(true);
  hp.SetValue(4);
  log.clear();
  // The object stays active here, so toggling the component by itself is enough to start another
  // reset.
  resetter.SetEnabled(false);
  resetter.SetEnabled(true);
  EXPECT_THAT(log, ElementsAre("hp 10", "post", "completed"));
}

TEST_F(SharedValueResetterTest, MissingEntriesAndQueueAreSkipped) {
  SharedValueResetter& resetter = MakeResetter();
  resetter.sharedValues = {nullptr, &hp};
  resetter.postProcessors = {nullptr};
  resetter.queue = nullptr;
  resetter.Owner().SetActive(true);
  EXPECT_THAT(log, ElementsAre("hp 10", "completed"));
}

TEST_F(SharedValueResetterTest, FindAllTakesEveryResettableValueButIgnoreAndResetsThemSilently) {
  // Its initial value is 5 and its current one 6, so a mistaken reset would show as 5 in the last
  // check.
  engine.Assets().Create<SharedValue<int>>("Ignore", 5).SetValue(6);
  engine.Assets().Create<Unresettable>("fixed");
  auto& flag = engine.Assets().Create<SharedValue<bool>>("flag");
  flag.SetValue(true);
  auto& resetter = MakeResetter();
  resetter.sharedValues.clear();
  log.clear();
  // The object is still inactive, so the values checked below were reset by this call and not by
  // enabling the component.
  resetter.FindAll();
  ASSERT_EQ(resetter.sharedValues.size(), 3u);
  EXPECT_EQ(resetter.sharedValues[0].Get(), &hp) << "registration order";
  EXPECT_EQ(resetter.sharedValues[1].Get(), &title);
  EXPECT_EQ(resetter.sharedValues[2].Get(), &flag);
  EXPECT_EQ(hp.Value(), 10);
  EXPECT_FALSE(flag.Value());
  EXPECT_THAT(log, IsEmpty()) << "no changed events";
  EXPECT_EQ(engine.Assets().Find<SharedValue<int>>("Ignore")->Value(), 6) << "the ignored value is left alone";
}

}  // namespace
}  // namespace yg
