/*
 * Checks how values and events pass changes to their subscribers, covering transforms, replay,
 * changes made in the middle of a raise, references to values and per-object copies. Tests that
 * need assets or objects create them in the fixture's engine, subscribe lambdas that write to a
 * list or counter, act, and compare what arrived and in which order. Subscribing replays buffered
 * raises by default; a false second argument asks for later raises only. The last tests use a bare
 * string list or Signal and need no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so ids such as "hp" can recur without clashing.
// The aliases below reuse this one type while giving each group its own suite name.
struct ReactiveFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> calls;
};

// Doubles every value set; used as an authored transform function.
struct Doubler : ValueTransform<int> {
  int Call(const int& v) override { return v * 2; }
};

using SharedValues = ReactiveFixture;

// The transform runs before the comparison with the current value. Setting 5 stores 10, which
// differs from 1, so both events fire; setting 5 again yields 10 once more, so the call returns
// false, raises nothing and leaves the previous value at 1.
TEST_F(SharedValues, SetPassesTransformsRaisesChangedThenPairAndReportsChange) {
  auto& value = engine.Assets().Create<SharedValue<int>>("hp", 1);
  auto& doubler = engine.Assets().Create<Doubler>("double");
  value.AddTransform(doubler);
  value.OnChanged().Subscribe([&](const int& v) { calls.push_back("changed " + std::to_string(v)); }, false);
  value.OnPairChanged().Subscribe(
      [&](const int& v, const int& p) { calls.push_back("pair " + std::to_string(v) + "," + std::to_string(p)); },
      false);
  EXPECT_TRUE(value.SetValue(5));
  EXPECT_EQ(value.Value(), 10);
  EXPECT_EQ(value.PreviousValue(), 1);
  EXPECT_THAT(calls, ElementsAre("changed 10", "pair 10,1"));
  calls.clear();
  EXPECT_FALSE(value.SetValue(5)) << "5 doubles to the current 10";
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(value.PreviousValue(), 1) << "an unchanged set keeps the previous value";
}

// The first handler sets the value again while "open" is still being delivered. The inner set runs
// to its end first, with both of its events, and then the outer raise goes on with "open" and
// "idle". Each raise therefore needs its own copies: a reference to the stored string would show
// the second handler the inner value, or memory already freed.
TEST_F(SharedValues, EachRaiseCarriesTheValuesOfItsOwnSetWhenAHandlerSetsAgain) {
  auto& value = engine.Assets().Create<SharedValue<std::string>>("state", std::string("idle"));
  value.OnChanged().Subscribe(
      [&](const std::string& v) {
        if (v == "open") value.SetValue("a value long enough to live on the heap");
      },
      false);
  value.OnChanged().Subscribe([&](const std::string& v) { calls.push_back("changed " + v); }, false);
  value.OnPairChanged().Subscribe(
      [&](const std::string& v, const std::string& p) { calls.push_back("pair " + v + "," + p); }, false);
  value.SetValue("open");
  EXPECT_THAT(calls, ElementsAre("changed a value long enough to live on the heap",
                                 "pair a value long enough to live on the heap,open", "changed open", "pair open,idle"));
  EXPECT_EQ(value.Value(), "a value long enough to live on the heap");
  EXPECT_EQ(value.PreviousValue(), "open");
}

TEST_F(SharedValues, ResetWithEventsIsASetAndWithoutIsSilent) {
  auto& value = engine.Assets().Create<SharedValue<std::string>>("name", std::string("init"));
  value.SetValue("other");
  int changes = 0;
  value.OnChanged().Subscribe([&](const std::string&) { ++changes; }, false);
  // The silent reset changes the value but not the counter. The set back to "other" then counts
  // one and the reset with events counts the second, which gives the 2 checked below.
  value.ResetToInitial(false);
  EXPECT_EQ(value.Value(), "init");
  EXPECT_EQ(changes, 0);
  value.SetValue("other");
  value.ResetToInitial(true);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(value.PreviousValue(), "other");
}

TEST_F(SharedValues, ALateSubscriberReceivesTheLastChangeAndANeverChangedValueNothing) {
  auto& value = engine.Assets().Create<SharedValue<float>>("speed", 1.0f);
  std::vector<float> seen;
  // Replay is on here, yet nothing arrives, because the initial 1.0 was never raised as a change.
  value.OnChanged().Subscribe([&](const float& v) { seen.push_back(v); });
  EXPECT_THAT(seen, IsEmpty());
  value.SetValue(2.0f);
  value.SetValue(3.0f);
  std::vector<float> late;
  // Only 3.0 is replayed, not 2.0, so a value remembers just its latest change for late
  // subscribers.
  value.OnChanged().Subscribe([&](const float& v) { late.push_back(v); });
  EXPECT_THAT(late, ElementsAre(3.0f));
}

using SharedEvents = ReactiveFixture;

// The payload-less handler is added between the two typed ones and still runs before both, so
// order of subscription counts only within each kind.
TEST_F(SharedEvents, PayloadLessSubscribersRunFirstThenTypedInOrder) {
  auto& event = engine.Assets().Create<SharedEvent<int>>("hit");
  event.Subscribe([&](const int& v) { calls.push_back("typed1 " + std::to_string(v)); });
  event.SubscribeVoid([&] { calls.push_back("void"); });
  event.Subscribe([&](const int& v) { calls.push_back("typed2 " + std::to_string(v)); });
  event.Raise(7);
  EXPECT_THAT(calls, ElementsAre("void", "typed1 7", "typed2 7"));
}

TEST_F(SharedEvents, ReplayBufferDeliversOldestFirstUpToItsSize) {
  struct Case {
    int size;
    std::vector<int> expected;
  };
  // Each case raises 1, 2, 3 on a new event before anyone subscribes. With size 2 the 1 has been
  // pushed out and 2, 3 arrive; with size 5 the buffer is not full, and just the three real raises
  // arrive.
  for (const Case& c : {Case{0, {}}, Case{1, {3}}, Case{2, {2, 3}}, Case{5, {1, 2, 3}}}) {
    SCOPED_TRACE(c.size);
    SharedEvent<int> event;
    event.SetReplayBufferSize(c.size);
    for (int v : {1, 2, 3}) event.Raise(v);
    std::vector<int> got;
    event.Subscribe([&](const int& v) { got.push_back(v); });
    EXPECT_EQ(got, c.expected);
    // The buffer still holds its raises here, so an empty list shows that the false argument alone
    // suppresses the replay.
    got.clear();
    event.Subscribe([&](const int& v) { got.push_back(v); }, /*replay=*/false);
    EXPECT_THAT(got, IsEmpty());
  }
}

TEST_F(SharedEvents, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
  SharedEvent<int> event;
  // Captured by reference because the id exists only once the second Subscribe has returned, after
  // the first handler was made.
  CallbackId second = 0;
  event.Subscribe([&](const int&) {
    calls.push_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&](const int&) { calls.push_back("added"); }, false);
  });
  second = event.Subscribe([&](const int&) { calls.push_back("second"); });
  event.Raise(1);
  EXPECT_THAT(calls, ElementsAre("first")) << "removed is skipped, added waits for the next raise";
  calls.clear();
  // The first handler runs again and unsubscribes an id that is already gone, which has to be
  // harmless. It also adds another handler, so "added" appears once here, from the one added
  // during the first raise.
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("first", "added")) << "the one added by this raise waits again";
}

TEST_F(SharedEvents, AHandlerMayUnsubscribeItselfWhileRunning) {
  Signal<int> signal;
  CallbackId self = 0;
  int runs = 0;
  // The handler removes itself while its own code is running, so the signal must keep the callable
  // and its captures alive until the call returns. The id is read through a reference, as it is
  // assigned after AddListener returns.
  self = signal.AddListener([&](const int&) {
    ++runs;
    signal.RemoveListener(self);
  });
  signal.Invoke(1);
  signal.Invoke(2);
  EXPECT_EQ(runs, 1);
}

using ValueRefs = ReactiveFixture;

// Goes through the four sources a ValueRef can read: a value of its own, a shared asset, a
// constant and an instance on an object. Writing to a constant throws instead of returning false,
// and its changed event is null, so callers must check before they subscribe.
TEST_F(ValueRefs, ReadAndWriteInEachMode) {
  auto& shared = engine.Assets().Create<SharedValue<int>>("gold", 3);
  auto& constant = engine.Assets().Create<SharedConstant<int>>("max", 99);
  SceneObject& obj = engine.CreateObject("enemy");
  auto& instance = obj.AddComponent<SharedValueInstance<int>>(&shared);

  ValueRef<int> own(5);
  EXPECT_EQ(own.Value(), 5);
  EXPECT_TRUE(own.SetValue(6));
  EXPECT_EQ(own.Value(), 6);

  ValueRef<int> toShared(&shared);
  EXPECT_TRUE(toShared.SetValue(4));
  EXPECT_EQ(shared.Value(), 4);
  // Compares addresses: the reference hands out the asset's own event, so its subscribers also
  // hear sets made directly on the asset.
  EXPECT_EQ(toShared.ChangedEvent(), &shared.OnChanged());

  ValueRef<int> toConstant(&constant);
  EXPECT_EQ(toConstant.Value(), 99);
  EXPECT_THROW(toConstant.SetValue(1), std::logic_error);
  EXPECT_EQ(toConstant.ChangedEvent(), nullptr);

  ValueRef<int> toInstance(&instance);
  EXPECT_TRUE(toInstance.SetValue(10));
  EXPECT_EQ(toInstance.Value(), 10);
  EXPECT_EQ(shared.Value(), 4) << "the instance writes to its own copy";
}

TEST_F(ValueRefs, AMissingAssetReadsAsTheKindsDefault) {
  // The casts choose the kind of source, which a bare nullptr could not do. Reading through a null
  // source yields zero, false, empty text or the zero vector, and writing to a missing shared
  // value returns false without throwing.
  ValueRef<int> i(static_cast<SharedValue<int>*>(nullptr));
  ValueRef<bool> b(static_cast<SharedConstant<bool>*>(nullptr));
  ValueRef<std::string> s(static_cast<SharedValueInstance<std::string>*>(nullptr));
  ValueRef<Vector3> v(static_cast<SharedValue<Vector3>*>(nullptr));
  EXPECT_EQ(i.Value(), 0);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(s.Value(), "");
  EXPECT_EQ(v.Value(), Vector3::zero);
  EXPECT_FALSE(i.SetValue(3));
}

using Instances = ReactiveFixture;

TEST_F(Instances, EachEnableMakesAFreshCopyWithEventsOfItsOwn) {
  auto& base = engine.Assets().Create<SharedValue<int>>("level", 1);
  // Moves the current value away from the initial one, so the checks can tell which was copied:
  // the instance reads 2 while its InitialValue stays 1.
  base.SetValue(2);
  int baseHeard = 0;
  base.OnChanged().Subscribe([&](const int&) { ++baseHeard; }, false);
  SceneObject& obj = engine.CreateObject("enemy");
  auto& instance = obj.AddComponent<SharedValueInstance<int>>(&base);
  EXPECT_EQ(instance.Value(), 2) << "copies the base's current value";
  int copyHeard = 0;
  instance.OnChanged().Subscribe([&](const int&) { ++copyHeard; }, false);
  instance.SetValue(7);
  EXPECT_EQ(copyHeard, 1);
  EXPECT_EQ(baseHeard, 0);
  EXPECT_EQ(base.Value(), 2);
  // Switching off and on discards the 7 written above, since the copy is made anew from the base,
  // which still holds 2.
  instance.SetEnabled(false);
  instance.SetEnabled(true);
  EXPECT_EQ(instance.Value(), 2) << "re-enabling starts again from the base";
  EXPECT_EQ(instance.Get().InitialValue(), 1);
}

// Two objects share one collection, yet a's write of 3 leaves both b's copy and the original at
// 10. Find gives null for an unknown key and also for a key whose value has another type, so its
// result needs a check before use.
TEST_F(Instances, CollectionInstanceCopiesEveryValueByKey) {
  auto& hp = engine.Assets().Create<SharedValue<int>>("hp", 10);
  auto& speed = engine.Assets().Create<SharedValue<float>>("speed", 1.5f);
  auto& stats = engine.Assets().Create<SharedCollection>("stats");
  stats.Set("hp", hp);
  stats.Set("speed", speed);
  auto& a = engine.CreateObject("a").AddComponent<SharedCollectionInstance>(&stats);
  auto& b = engine.CreateObject("b").AddComponent<SharedCollectionInstance>(&stats);
  ASSERT_NE(a.Find<int>("hp"), nullptr);
  a.Find<int>("hp")->SetValue(3);
  EXPECT_EQ(b.Find<int>("hp")->Value(), 10);
  EXPECT_EQ(hp.Value(), 10);
  EXPECT_FLOAT_EQ(b.Find<float>("speed")->Value(), 1.5f);
  EXPECT_EQ(a.Find<float>("hp"), nullptr) << "wrong type reads as none";
  EXPECT_EQ(a.Find("missing"), nullptr);
}

TEST(SharedStringListTest, RaisesAddedAndRemoved) {
  SharedStringList list;
  std::vector<std::string> events;
  list.OnAdded().Subscribe([&](const std::string& s) { events.push_back("+" + s); }, false);
  list.OnRemoved().Subscribe([&](const std::string& s) { events.push_back("-" + s); }, false);
  list.Add("axe");
  list.Add("shield");
  EXPECT_TRUE(list.Contains("axe"));
  EXPECT_TRUE(list.Remove("axe"));
  // The second removal finds nothing, returns false and raises no event. Clear then raises a
  // removal for the one item left, hence a single "-axe" and a final "-shield".
  EXPECT_FALSE(list.Remove("axe"));
  list.Clear();
  EXPECT_THAT(events, ElementsAre("+axe", "+shield", "-axe", "-shield"));
  EXPECT_EQ(list.Count(), 0u);
}

// Handlers belong to one signal object. Copying takes none of them along, and assigning empties
// the target, so a copied owner cannot call into lambdas registered on the original.
TEST(SignalTest, CopiesStartWithoutTheOriginalsHandlers) {
  Signal<> signal;
  int runs = 0;
  signal.AddListener([&] { ++runs; });
  Signal<> copy = signal;
  copy.Invoke();
  EXPECT_EQ(runs, 0);
  signal.Invoke();
  EXPECT_EQ(runs, 1);
  int assignedRuns = 0;
  copy.AddListener([&] { ++assignedRuns; });
  const Signal<> empty;
  copy = empty;
  copy.Invoke();
  EXPECT_EQ(assignedRuns, 0) << "assigning drops the old handlers too";
}

// Growing the vector relocates the signal whose Invoke is still on the stack. The invoke must
// therefore not go on through its old address, and "after" must still run with the same payload.
TEST(SignalTest, AnInvokeGoesOnWhenAHandlerMovesItsSignal) {
  std::vector<Signal<int>> signals(1);
  std::vector<std::string> calls;
  signals[0].AddListener([&](const int& v) {
    calls.push_back("grow " + std::to_string(v));
    for (int i = 0; i < 16; ++i) signals.emplace_back();  // moves signals[0] while it runs
  });
  signals[0].AddListener([&](const int& v) { calls.push_back("after " + std::to_string(v)); });
  const int payload = 7;
  signals[0].Invoke(payload);
  EXPECT_THAT(calls, ElementsAre("grow 7", "after 7"));
  signals[0].AddListener([&](const int&) { calls.push_back("added"); });
  calls.clear();
  // Shrinking keeps the vector's capacity, so the 16 additions in the next invoke fit and nothing
  // moves this time. That "added" runs shows the moved signal was not left thinking an invoke was
  // still under way.
  signals.resize(1);
  signals[0].Invoke(payload);
  EXPECT_THAT(calls, ElementsAre("grow 7", "after 7", "added")) << "the moved list settled its additions";
}

}  // namespace
}  // namespace yg
