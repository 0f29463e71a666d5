/*
 * Checks an observer that remembers the last value it was given and calls a handler when the next
 * one differs. Assign sets the starting value and the handler, and Observe feeds values in,
 * optionally with a handler of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/observe_update_change.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ObserveUpdateChange, CallsTheHandlerOnlyWhenTheValueChanges) {
  std::vector<int> seen;
  ObserveUpdateChange<int> observer;
  observer.Assign([&](const int& v) { seen.push_back(v); });
  // An int starts at 0, so observing 0 first is no change. Of the sequence 0, 4, 4, 7 only the
  // first 4 and the 7 are reported.
  observer.Observe(0);
  EXPECT_THAT(seen, IsEmpty()) << "starts from the default value";
  observer.Observe(4);
  observer.Observe(4);
  observer.Observe(7);
  EXPECT_THAT(seen, ElementsAre(4, 7));
  EXPECT_EQ(observer.LastValue, 7);
}

TEST(ObserveUpdateChange, WithoutAHandlerOnlyRecordsTheValue) {
  std::vector<std::string> seen;
  ObserveUpdateChange<std::string> observer;
  // A null handler is allowed, and observing must still update LastValue.
  observer.Assign("a", nullptr);
  observer.Observe("b");
  EXPECT_EQ(observer.LastValue, "b");
  observer.Observe("b", [&](const std::string& v) { seen.push_back(v); });
  EXPECT_THAT(seen, IsEmpty()) << "the value recorded without a handler counts as seen";
  observer.Observe("c", [&](const std::string& v) { seen.push_back(v); });
  EXPECT_THAT(seen, ElementsAre("c"));
}

TEST(ObserveUpdateChange, AssignWithAValueStartsFromIt) {
  int calls = 0;
  ObserveUpdateChange<int> observer;
  observer.Assign(5, [&](const int&) { ++calls; });
  observer.Observe(5);
  EXPECT_EQ(calls, 0);
  // This form resets the remembered value to 0, so the same 5 that was silent before now counts as
  // a change. Both handlers add to calls, so a total of 1 also shows that the earlier one was
  // replaced.
  observer.Assign([&](const int&) { ++calls; });
  observer.Observe(5);
  EXPECT_EQ(calls, 1) << "Assign without a value goes back to the default";
}

}  // namespace
}  // namespace yg
