// The small shared actions that select, compare, record and flip shared values.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/bool_selection.h"
#include "foundation/conditional_action.h"
#include "foundation/int_int_ratio_action.h"
#include "foundation/int_record_variable.h"
#include "foundation/string_conditional_action.h"
#include "foundation/string_selection.h"
#include "foundation/toggle_bool_action.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Base for the fixtures and tests below: engine owns the assets, capture collects log messages,
// and log collects what signals report. sink is built from engine and capture, so both must be
// declared before it; members are destroyed in reverse order, so sink also goes first.
struct SmallActions : ::testing::Test {
  // Creates a shared value whose asset name is id. Without a second argument it starts at T{},
  // which is 0 for numbers and false for bool.
  template <typename T>
  SharedValue<T>& Value(const std::string& id, T initial = T{}) {
    return engine.Assets().Create<SharedValue<T>>(id, std::move(initial));
  }
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  std::vector<std::string> log;
};

// --- BoolSelection

struct BoolSelectionTest : SmallActions {
  // The references declared below are already bound when this body runs, because member
  // initializers finish before it.
  BoolSelectionTest() {
    selection.bools = {&a, &b, &c};
    selection.onSelect.AddListener([this] { log.push_back("select"); });
    selection.onUnselect.AddListener([this] { log.push_back("unselect"); });
    // v is captured by value because the loop variable changes with each round, and the listener
    // needs the pointer of its own round.
    for (SharedValue<bool>* v : {&a, &b, &c})
      v->OnChanged().Subscribe([this, v](const bool& on) { log.push_back(v->Name() + (on ? " on" : " off")); }, false);
  }
  // A starts true although nothing has been selected, so selecting another name has something to
  // turn off.
  SharedValue<bool>& a = Value<bool>("A", true);
  SharedValue<bool>& b = Value<bool>("B");
  SharedValue<bool>& c = Value<bool>("C");
  BoolSelection& selection = engine.Assets().Create<BoolSelection>("selection");
};

TEST_F(BoolSelectionTest, SelectingANameLeavesOnlyThatValueTrue) {
  // The call goes through the base type with a string argument, and that string is taken as the
  // name to select.
  SharedAction& wired = selection;
  wired.Do(std::string("B"));
  // The old value goes off and "unselect" is raised before the new one goes on and "select" is
  // raised. C was false already, so it logs no change.
  EXPECT_THAT(log, ElementsAre("A off", "unselect", "B on", "select"));
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(c.Value());
  EXPECT_TRUE(selection.selected);
  EXPECT_EQ(selection.GetActiveKey(), "B");
  EXPECT_EQ(selection.selections.size(), 3u) << "every value registered under its name";
}

TEST_F(BoolSelectionTest, AnUnknownNameLogsAnErrorAndChangesNothing) {
  // B is selected first so that a failed selection has a state it could damage; the clear removes
  // the entries this leaves behind.
  selection.Select("B");
  log.clear();
  selection.Select("D");
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(selection.GetActiveKey(), "B");
  ASSERT_EQ(capture.entries.size(), 1u);
  EXPECT_EQ(capture.entries[0].level, LogLevel::Error);
  EXPECT_EQ(capture.entries[0].message, "BoolSelection couldn't select 'D' because no value of that name is registered");
  EXPECT_EQ(capture.entries[0].context, "selection");
}

TEST_F(BoolSelectionTest, SelectNextTurnsOffOnlyTheActiveValueWhenSelected) {
  // A is true but was never selected by name, so there is no active value to turn off and A keeps
  // its state.
  selection.SelectNext();
  EXPECT_TRUE(a.Value()) << "nothing selected yet";
  selection.Select("C");
  log.clear();
  selection.SelectNext();
  // C goes off without an "unselect" entry and no other value goes on. The selected flag stays
  // true until Unselect is called.
  EXPECT_THAT(log, ElementsAre("C off"));
  EXPECT_EQ(selection.GetActiveKey(), "");
  EXPECT_TRUE(selection.selected);
  selection.Unselect();
  EXPECT_FALSE(selection.selected);
}

// --- StringSelection

TEST_F(SmallActions, StringSelectionWrapsOrHoldsAtTheEnds) {
  // from is the index before one step of Next or Previous, and expected the index after it.
  struct Case {
    bool autoLoop;
    int from;
    bool next;
    int expected;
  };
  // With three strings the valid indexes are 0 to 2. Next from 2 gives 0 when looping and stays at
  // 2 otherwise; Previous from 0 gives 2 or stays at 0. The last row steps inside the range, from
  // 1 to 2.
  const Case cases[] = {
      {true, 2, true, 0}, {true, 0, false, 2}, {false, 2, true, 2}, {false, 0, false, 0}, {true, 1, true, 2},
  };
  auto& output = Value<std::string>("output");
  auto& index = Value<int>("index");
  auto& selection = engine.Assets().Create<StringSelection>("strings");
  selection.stringReferences = {std::string("x"), std::string("y"), std::string("z")};
  selection.outputString = &output;
  selection.outputIndex = &index;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "autoLoop " << c.autoLoop << " from " << c.from << (c.next ? " next" : " prev"));
    selection.autoLoop = c.autoLoop;
    selection.SetIndex(c.from);
    if (c.next) selection.Next();
    else selection.Previous();
    EXPECT_EQ(index.Value(), c.expected);
    // The strings are consecutive letters, so the expected one follows from the index: 'x' + 2 is
    // "z".
    EXPECT_EQ(output.Value(), std::string(1, static_cast<char>('x' + c.expected)));
  }
}

TEST_F(SmallActions, StringSelectionDoRepublishesTheSameString) {
  auto& output = Value<std::string>("output");
  auto& selection = engine.Assets().Create<StringSelection>("strings");
  selection.stringReferences = {std::string("x"), std::string("y")};
  selection.outputString = &output;
  // The index is a plain number here and not a shared value, so the selection stays on the second
  // string.
  selection.outputIndex = 1;
  // Runs before the subscription, so output already holds "y". The second Do then logs two
  // changes, the last of them "y", so a listener hears of the string again although the selection
  // did not move.
  selection.Do();
  output.OnChanged().Subscribe([this](const std::string& s) { log.push_back("'" + s + "'"); }, false);
  selection.Do();
  EXPECT_THAT(log, ElementsAre("''", "'y'"));
}

TEST_F(SmallActions, StringSelectionWithoutStringsWarnsAndSelectsNothing) {
  // Starts at a number other than the default, so an unwanted write of 0 would be noticed.
  auto& index = Value<int>("index", 2);
  auto& selection = engine.Assets().Create<StringSelection>("strings");
  selection.outputIndex = &index;
  selection.Next();
  EXPECT_EQ(index.Value(), 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "StringSelection has no strings to select"));
}

// --- ConditionalAction and StringConditionalAction

TEST_F(SmallActions, ConditionalActionComparesAndRaisesItsSignals) {
  using Cmp = ConditionalAction::NumberComparator;
  struct Case {
    Cmp comparator;
    int left, right;
    bool expected;
  };
  // Each named comparator has a row that holds and one that fails. The equal pair 3 and 3
  // separates Less from LessEqual and More from MoreEqual. The last row casts a number with no
  // named comparator, and its condition counts as not met.
  const Case cases[] = {
      {Cmp::Less, 2, 3, true},       {Cmp::Less, 3, 3, false},     {Cmp::LessEqual, 3, 3, true},
      {Cmp::LessEqual, 4, 3, false}, {Cmp::Equal, 3, 3, true},     {Cmp::Equal, 2, 3, false},
      {Cmp::MoreEqual, 3, 3, true},  {Cmp::MoreEqual, 2, 3, false}, {Cmp::More, 4, 3, true},
      {Cmp::More, 3, 3, false},      {Cmp::NotEqual, 2, 3, true},  {Cmp::NotEqual, 3, 3, false},
      {static_cast<Cmp>(6), 3, 3, false},
  };
  auto& left = Value<int>("left");
  auto& action = engine.Assets().Create<ConditionalAction>("condition");
  // The left side reads a shared value, while the right side is given plain numbers in the loop.
  action.left = &left;
  action.OnCondition.AddListener([this](const bool& c) { log.push_back(c ? "true" : "false"); });
  action.OnConditionInversed.AddListener([this](const bool& c) { log.push_back(c ? "inv true" : "inv false"); });
  action.OnConditionSucceed.AddListener([this] { log.push_back("succeed"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.comparator) << " " << c.left << " " << c.right);
    left.SetValue(c.left);
    action.comparator = c.comparator;
    action.right = c.right;
    // One action serves all the rows, so the log is emptied before each call to keep the entries
    // of one check apart from the next.
    log.clear();
    action.Do();
    // OnCondition passes the result and OnConditionInversed its negation, in that order. The
    // succeed signal comes last and is raised for a true result alone.
    if (c.expected) EXPECT_THAT(log, ElementsAre("true", "inv false", "succeed"));
    else EXPECT_THAT(log, ElementsAre("false", "inv true"));
    log.clear();
    // Raises the same two signals as Do but leaves out the succeed signal, even when the condition
    // holds.
    action.CheckWithoutSucceed();
    EXPECT_THAT(log, ElementsAre(c.expected ? "true" : "false", c.expected ? "inv false" : "inv true"));
  }
}

TEST_F(SmallActions, StringConditionalActionComparesOrdinally) {
  using Cmp = StringConditionalAction::StringComparator;
  struct Case {
    Cmp comparator;
    const char* left;
    const char* right;
    bool expected;
  };
  // "boss" and "Boss" differ, so case counts. The last row has equal strings but a number with no
  // named comparator, and the condition is false.
  const Case cases[] = {
      {Cmp::Equal, "boss", "boss", true},   {Cmp::Equal, "boss", "Boss", false},
      {Cmp::NotEqual, "boss", "shop", true}, {Cmp::NotEqual, "boss", "boss", false},
      {static_cast<Cmp>(2), "boss", "boss", false},
  };
  auto& action = engine.Assets().Create<StringConditionalAction>("condition");
  action.OnCondition.AddListener([this](const bool& c) { log.push_back(c ? "true" : "false"); });
  action.OnConditionSucceed.AddListener([this] { log.push_back("succeed"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.comparator) << " " << c.left << " " << c.right);
    action.comparator = c.comparator;
    action.left = std::string(c.left);
    action.right = std::string(c.right);
    log.clear();
    action.Do();
    if (c.expected) EXPECT_THAT(log, ElementsAre("true", "succeed"));
    else EXPECT_THAT(log, ElementsAre("false"));
  }
}

// --- IntRecordVariable

struct IntRecordVariableTest : SmallActions {
  IntRecordVariableTest() {
    // gold is the value being watched, and moved receives its distance from the value at the
    // start.
    record.variable = &gold;
    record.deltaVariable = &moved;
    record.OnStartRecord.AddListener([this] { log.push_back("start"); });
    record.OnRestartRecord.AddListener([this] { log.push_back("restart"); });
  }
  SharedValue<int>& gold = Value<int>("gold");
  SharedValue<int>& moved = Value<int>("moved");
  IntRecordVariable& record = engine.Assets().Create<IntRecordVariable>("record");
};

TEST_F(IntRecordVariableTest, PublishesTheDistanceFromTheStartingValue) {
  // Set before the recording, so 10 becomes the start. Later values are measured from it and not
  // from each other: 15 gives 5, and 8 then gives 8 - 10 = -2, not -7.
  gold.SetValue(10);
  record.Do();
  EXPECT_TRUE(record.recording);
  EXPECT_EQ(record.initialValue, 10);
  gold.SetValue(15);
  EXPECT_EQ(moved.Value(), 5);
  gold.SetValue(8);
  EXPECT_EQ(moved.Value(), -2);
  EXPECT_EQ(record.delta, -2);
  // gold is 8 at this point, so a fresh start would have stored 8. The start signal is raised
  // again all the same.
  record.StartRecord();
  EXPECT_EQ(record.initialValue, 10) << "a running record keeps its start";
  EXPECT_THAT(log, ElementsAre("start", "start"));
}

TEST_F(IntRecordVariableTest, ResetStopsAndRestartStartsFromTheCurrentValue) {
  record.StartRecord();
  // Recording began at 0, so moved becomes 4. That number stays after Reset and shows that the
  // change to 9 went unheard.
  gold.SetValue(4);
  record.Reset();
  EXPECT_FALSE(record.recording);
  gold.SetValue(9);
  EXPECT_EQ(moved.Value(), 4) << "no longer listening";
  record.RestartRecord();
  EXPECT_EQ(record.initialValue, 9);
  // The new start is 9, so 12 gives 3.
  gold.SetValue(12);
  EXPECT_EQ(moved.Value(), 3);
  // Reset raises neither of the two signals, and a restart raises its own signal without the start
  // one.
  EXPECT_THAT(log, ElementsAre("start", "restart"));
  EXPECT_EQ(gold.OnChanged().SubscriberCount(), 1u) << "one listener after a restart";
}

TEST_F(IntRecordVariableTest, WithoutAVariableItWarnsAndDoesNotStart) {
  record.variable = nullptr;
  record.StartRecord();
  EXPECT_FALSE(record.recording);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "IntRecordVariable has no variable to record"));
}

// --- IntIntRatioAction and ToggleBoolAction

TEST_F(SmallActions, IntIntRatioActionWritesTheRatio) {
  // The division is done in floating point, as 3 / 4 in integers would give 0. The result is not
  // clamped: -2 / 8 stays at -0.25, and 5 / 0 gives infinity.
  const struct {
    int value, max;
    float expected;
  } cases[] = {
      {3, 4, 0.75f},
      {0, 4, 0.0f},
      {-2, 8, -0.25f},
      {5, 0, std::numeric_limits<float>::infinity()},
  };
  auto& value = Value<int>("value");
  auto& max = Value<int>("max");
  auto& lerp = Value<float>("lerp");
  auto& ratio = engine.Assets().Create<IntIntRatioAction>("ratio");
  ratio.value = &value;
  ratio.max = &max;
  ratio.lerp = &lerp;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << "/" << c.max);
    value.SetValue(c.value);
    max.SetValue(c.max);
    ratio.Do();
    // Exact comparison works because the finite quotients are sums of powers of two, which a float
    // holds without rounding.
    EXPECT_EQ(lerp.Value(), c.expected);
  }
  value.SetValue(0);
  max.SetValue(0);
  ratio.Do();
  // NaN is not equal to itself, so this case cannot go through the equality check of the table.
  EXPECT_TRUE(std::isnan(lerp.Value())) << "0 / 0 is undefined";
  ratio.lerp = nullptr;
  ratio.Do();  // nothing to write to
}

TEST_F(SmallActions, ToggleBoolActionFlipsOrInverts) {
  auto& flag = Value<bool>("flag");
  auto& toggle = engine.Assets().Create<ToggleBoolAction>("toggle");
  toggle.boolVariable = &flag;
  // The flag was created without an initial value and starts false, so the first flip gives true.
  toggle.Do();
  EXPECT_TRUE(flag.Value());
  toggle.Do();
  EXPECT_FALSE(flag.Value());
  // Inverse leaves the flag at the negation of its argument: false gives true, and true gives
  // false.
  toggle.Inverse(false);
  EXPECT_TRUE(flag.Value());
  toggle.Inverse(true);
  EXPECT_FALSE(flag.Value());
}

}  // namespace
}  // namespace yg
