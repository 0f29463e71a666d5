/*
 * Exercises a queue of shared actions with three logging actions that add their names to one log
 * when performed, so the log shows what ran and in which order. Taking an action off with Dequeue
 * is kept apart from performing it with AutoDequeueAll. The later tests cover a drain whose
 * actions add to the queue or throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/shared_action_queue.h"
#include "platform/engine.h"
#include "tests/foundation/action_log.h"

namespace yg {
namespace {

using test::LoggedAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SharedActionQueueTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  SharedActionQueue& queue = engine.Assets().Create<SharedActionQueue>("queue");
  LoggedAction& a = engine.Assets().Create<LoggedAction>("a", &log);
  LoggedAction& b = engine.Assets().Create<LoggedAction>("b", &log);
  LoggedAction& c = engine.Assets().Create<LoggedAction>("c", &log);
};

TEST_F(SharedActionQueueTest, DequeuesOldestFirstAndNoneWhenEmpty) {
  EXPECT_TRUE(queue.Empty()) << "created empty";
  queue.Enqueue(&a);
  queue.Enqueue(nullptr);
  queue.Enqueue(&b);
  EXPECT_EQ(queue.Count(), 2u) << "a missing action is not queued";
  EXPECT_EQ(queue.Dequeue(), &a);
  EXPECT_EQ(queue.Dequeue(), &b);
  EXPECT_EQ(queue.Dequeue(), nullptr);
  EXPECT_THAT(log, IsEmpty()) << "dequeuing does not perform";
}

TEST_F(SharedActionQueueTest, AutoDequeueAllPerformsInOrderIncludingActionsQueuedMeanwhile) {
  // c joins the queue behind b while a is being performed, so a drain that fixed its length at two
  // would leave c waiting.
  a.Then([&] { queue.Enqueue(&c); });
  queue.Enqueue(&a);
  queue.Enqueue(&b);
  queue.AutoDequeueAll();
  EXPECT_THAT(log, ElementsAre("a", "b", "c"));
  EXPECT_TRUE(queue.Empty());
}

TEST_F(SharedActionQueueTest, AnActionThatThrowsIsTakenOffAndTheRestStayQueued) {
  a.Then([] { throw std::runtime_error("boom"); });
  queue.Enqueue(&a);
  queue.Enqueue(&b);
  EXPECT_THROW(queue.AutoDequeueAll(), std::runtime_error);
  // a logged its name and left the queue before the exception got out, so the second drain
  // performs b alone.
  EXPECT_EQ(queue.Count(), 1u);
  queue.AutoDequeueAll();
  EXPECT_THAT(log, ElementsAre("a", "b"));
}

}  // namespace
}  // namespace yg
