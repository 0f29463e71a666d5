// Foundation kinds authored as content: the wired folder run end to end, and
// small documents for the fields, enum names and operations of single kinds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/function_asset.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/action.h"
#include "foundation/bool_selection.h"
#include "foundation/clamp_vector3.h"
#include "foundation/conditional_action.h"
#include "foundation/debug_action.h"
#include "foundation/foundation_kinds.h"
#include "foundation/random_action.h"
#include "foundation/shared_action_queue.h"
#include "foundation/string_selection.h"
#include "foundation/update_selection_component.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/reflect.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ends each formatted error with a newline, so a load without errors gives exactly "". Callers
// compare with that, and a failed comparison prints the error texts themselves instead of a count.
std::string AllMessages(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  return all;
}

// --- The wired folder: a gate whose timer opens its door, which closes again after a delay.

struct WiredContent : ::testing::Test {
  // Registered in the constructor, which runs before SetUp, so the kinds are known by the time the
  // folder naming them is loaded.
  WiredContent() { RegisterFoundationKinds(engine.Types()); }
  // Loading sits here rather than in the constructor because an ASSERT macro returns from its
  // function, which gtest does not allow in a constructor. A failed assertion here also keeps the
  // test body from running.
  void SetUp() override {
    ContentLoader loader(engine);
    ASSERT_EQ(AllMessages(loader.LoadFolder(YG_SOURCE_DIR "/tests/content/wired")), "");
    // Both lookups have to follow the load that creates the assets. Their results are dereferenced
    // at once, so the ids DoorOpened and Countdown must stay in the wired folder.
    engine.Assets().Find<SharedEvent<void>>("DoorOpened")->Subscribe([this] { ++opened; });
    engine.Assets().Find<SharedValue<std::string>>("Countdown")->OnChanged().Subscribe(
        [this](const std::string& s) { countdown.push_back(s); }, false);
  }
  // Looks the asset up at each call and dereferences the result, so it is valid only after SetUp
  // has loaded the folder.
  SharedValue<std::string>& DoorState() { return *engine.Assets().Find<SharedValue<std::string>>("DoorState"); }

  Engine engine;
  CaptureSink capture;
  // Declared after engine and capture because its initializer uses both. Members are destroyed in
  // reverse order, so the sink goes while the log and the capture it refers to still exist.
  ScopedSink sink{engine.Log(), capture};
  int opened = 0;
  std::vector<std::string> countdown;
};

// Ten frames cover 2.5 s. The timer ends at 1.5 s (frame 6), the door closes 0.5 s later at 2.0 s
// (frame 8), and two more frames show that it stays closed.
TEST_F(WiredContent, SceneGateOpensWhenItsTimerEndsAndClosesAfterItsDelay) {
  engine.Scenes().LoadScene("Hall");
  // Frame by frame at 0.25 s: the 1.5 s timer starts on the first frame and ends on the
  // sixth; the door then stays open for its 0.5 s delay.
  std::vector<bool> doorOpen;
  // Samples the running count after each frame, so a repeated or misplaced event would show up at
  // its frame, where a final total would hide the moment.
  std::vector<int> raised;
  for (int frame = 1; frame <= 10; ++frame) {
    engine.Step(0.25f);
    // Find has to return the door while it is inactive too, as it is in the first five frames.
    SceneObject* door = engine.Scenes().ActiveScene()->Find("NorthGate/Door");
    ASSERT_NE(door, nullptr);
    doorOpen.push_back(door->ActiveSelf());
    raised.push_back(opened);
    // Frame 5 is 1.25 s, the last step before the timer ends. Checking here proves that the string
    // still had its closed value just before the door opened.
    if (frame == 5) {
      EXPECT_EQ(DoorState().Value(), "closed");
    }
  }
  EXPECT_THAT(doorOpen, ElementsAre(false, false, false, false, false, true, true, false, false, false));
  EXPECT_THAT(raised, ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1, 1));
  // The string still says "open" although the door closed again in frame 8: the delayed closing
  // acts on the door and leaves the shared string as it was.
  EXPECT_EQ(DoorState().Value(), "open");
  EXPECT_THAT(countdown, ElementsAre("1", "0")) << "whole seconds left, passed on from the timer's payload";
  EXPECT_TRUE(capture.entries.empty());
}

// Two copies share the assets but not their objects. A listener bound to the template's door, or
// to the other copy's, would leave one of the first two checks false or switch the template
// itself.
TEST_F(WiredContent, EachTemplateInstanceSwitchesItsOwnDoor) {
  auto* gate = engine.Assets().Find<Template>("Gate");
  ASSERT_NE(gate, nullptr);
  SceneObject& a = engine.Instantiate(*gate->Root());
  SceneObject& b = engine.Instantiate(*gate->Root());
  // Six frames of 0.25 s reach the end of the 1.5 s timer and stop before the 0.5 s delay can
  // close the doors again.
  for (int frame = 0; frame < 6; ++frame) engine.Step(0.25f);
  // Both listeners hear the one shared string; each switches the door of its own copy.
  EXPECT_TRUE(a.Find("Door")->ActiveSelf());
  EXPECT_TRUE(b.Find("Door")->ActiveSelf());
  EXPECT_FALSE(gate->Root()->Find("Door")->ActiveSelf()) << "the template itself never runs";
  // DoorOpened is one shared asset, and the timer of each copy raises it once, hence two.
  EXPECT_EQ(opened, 2);
}

// --- Small documents, one kind at a time.

// A concrete kind on UpdateSelectionComponent, which only derived kinds are.
struct Ticker : UpdateSelectionComponent {
  static constexpr std::string_view kKindName = "Ticker";
  // Keeps one entry per ManualUpdate call, so a test can check how often the component was updated
  // as well as the delta it was given.
  std::vector<float> deltas;
  void ManualUpdate(float d) override { deltas.push_back(d); }
};

// Loads one JSON document into an engine of its own. Load errors are stored, not asserted, so the
// same type serves documents that must load and documents that must be refused. It is a plain
// struct rather than a fixture because the tests loop over cases and need a fresh engine for each.
struct Authored {
  explicit Authored(const std::string& json) {
    RegisterFoundationKinds(engine.Types());
    // Comes after the foundation kinds because it names one of them as its base. Through that base
    // the inherited fields "update" and "delta" can be written in a Ticker's JSON.
    engine.Types().Register<Ticker>("Ticker", [](KindBuilder<Ticker>& k) { k.Base<UpdateSelectionComponent>(); });
    // The generator is global and outlives this engine, so it is seeded anew here; otherwise a
    // case would depend on what earlier cases had drawn.
    GlobalRandom().Seed(11);
    ContentLoader loader(engine);
    // The name given to the text, test.json, reappears at the front of the error messages that the
    // mistake cases expect.
    errors = AllMessages(loader.LoadTexts({{"test.json", json}}));
  }
  // Throws on an unknown id because a reference cannot be null and an ASSERT macro does not
  // compile in a function that returns a value. gtest reports the escaping exception as a failure
  // of the running test.
  template <typename T>
  T& Asset(const char* id) {
    T* asset = engine.Assets().Find<T>(id);
    if (!asset) throw std::runtime_error(std::string("no asset ") + id);
    return *asset;
  }
  // A live copy of template "T".
  SceneObject& Instance() { return engine.Instantiate(*Asset<Template>("T").Root()); }

  Engine engine;
  CaptureSink capture;
  // Attached before the constructor body loads the document, so entries logged during loading are
  // captured too and count towards what a case finds in capture.
  ScopedSink sink{engine.Log(), capture};
  std::string errors;
};

// Loads each document and then runs its check on the live engine. An ASSERT inside a check leaves
// that lambda alone, so later cases still run, while the ASSERT on the load errors in the loop
// ends the whole test.
TEST(FoundationKinds, ReadFieldsAndRunAsAuthored) {
  struct Case {
    const char* what;
    const char* json;
    std::function<void(Authored&)> check;
  };
  const Case cases[] = {
      {"RandomAction with weighted entries",
       R"({"assets": [{"kind": "SharedValue<string>", "id": "Picked"}],
           "templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "RandomAction", "actOnStart": false, "randomActions": [
               {"weight": 0, "Event": [{"asset": "Picked", "call": "SetValue", "arg": "never"}]},
               {"weight": 3, "Event": [{"asset": "Picked", "call": "SetValue", "arg": "weighted"}]}]}]}}]})",
       [](Authored& a) {
         // With actOnStart off, the explicit Act below is the single pick in this case.
         auto& action = *a.Instance().GetComponent<RandomAction>();
         EXPECT_FALSE(action.actOnStart);
         ASSERT_EQ(action.randomActions.size(), 2u);
         EXPECT_EQ(action.randomActions[1].Weight(), 3.0f);
         // Weights 0 and 3 leave one possible pick, so the outcome does not depend on the draw: a
         // chosen zero-weight entry would write "never".
         action.Act();
         EXPECT_EQ(a.Asset<SharedValue<std::string>>("Picked").Value(), "weighted");
       }},
      {"ConditionalAction with a named comparator",
       R"({"assets": [{"kind": "SharedValue<int>", "id": "Gold", "initialValue": 10},
                      {"kind": "SharedValue<int>", "id": "Bought"},
                      {"kind": "ConditionalAction", "id": "CanBuy", "left": {"asset": "Gold"}, "comparator": "MoreEqual",
                       "right": 10, "OnConditionSucceed": [{"asset": "Bought", "call": "SetValue", "arg": 1}]}]})",
       [](Authored& a) {
         auto& canBuy = a.Asset<ConditionalAction>("CanBuy");
         EXPECT_EQ(canBuy.comparator, ConditionalAction::NumberComparator::MoreEqual);
         auto& bought = a.Asset<SharedValue<int>>("Bought");
         // Tries both sides of the limit: 9 >= 10 fails and leaves Bought at 0, while 10 >= 10
         // succeeds. Equality is the value that tells MoreEqual from More.
         a.Asset<SharedValue<int>>("Gold").SetValue(9);
         canBuy.Do();
         EXPECT_EQ(bought.Value(), 0);
         a.Asset<SharedValue<int>>("Gold").SetValue(10);
         canBuy.Do();
         EXPECT_EQ(bought.Value(), 1);
       }},
      {"DebugAction with a named log level",
       R"({"assets": [{"kind": "SharedValue<string>", "id": "Hp", "initialValue": "3 left"},
                      {"kind": "DebugAction", "id": "Warn", "logType": "Warning", "message": "low health",
                       "otherMessage": "Hp", "context": {"asset": "Hp"}}]})",
       [](Authored& a) {
         // The plain id in otherMessage resolves to the shared string, whose current value "3
         // left" is joined to the message with " | ". The context is logged as the asset's id, not
         // as its value.
         auto& warn = a.Asset<DebugAction>("Warn");
         EXPECT_EQ(warn.logType, LogLevel::Warning);
         warn.Do();
         ASSERT_EQ(a.capture.entries.size(), 1u);
         EXPECT_EQ(a.capture.entries[0].level, LogLevel::Warning);
         EXPECT_EQ(a.capture.entries[0].message, "low health | 3 left");
         EXPECT_EQ(a.capture.entries[0].context, "Hp");
       }},
      {"ClampVector3 attached to a shared vector through its transforms",
       R"({"assets": [{"kind": "SharedConstant<Vector3>", "id": "Bound", "value": [1, 2, 3]},
                      {"kind": "ClampVector3", "id": "Clamp", "Min": [0, 0, 0], "Max": {"asset": "Bound"}},
                      {"kind": "SharedValue<Vector3>", "id": "Pos", "transforms": ["Clamp"]}]})",
       [](Authored& a) {
         auto& pos = a.Asset<SharedValue<Vector3>>("Pos");
         // One component for each outcome: x 5 is cut to the bound 1, y -1 is raised to 0, and z 1
         // already lies within 0 to 3. The clamp acts while the value is set, so Value() returns
         // the limited vector.
         pos.SetValue({5, -1, 1});
         EXPECT_EQ(pos.Value(), (Vector3{1, 0, 1}));
       }},
      {"RepeatAction with the fields of its DelayAction base",
       R"({"assets": [{"kind": "SharedEvent", "id": "Tick"}],
           "templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "RepeatAction", "time": 0.5, "chance": 1, "action": {"object": "T", "component": "Action"}},
             {"kind": "Action", "actOnStart": false, "OnAct": [{"asset": "Tick", "call": "Raise"}]}]}}]})",
       [](Authored& a) {
         int ticks = 0;
         // Subscribed before the instance exists, so no tick can be missed. A chance of 1 takes
         // luck out of the count, and five frames end at 1.25 s, short of a third tick at 1.5 s.
         a.Asset<SharedEvent<void>>("Tick").Subscribe([&] { ++ticks; });
         a.Instance();
         for (int frame = 0; frame < 5; ++frame) a.engine.Step(0.25f);
         EXPECT_EQ(ticks, 2) << "at 0.5 s and 1.0 s";
       }},
      {"StringSelection over literal and shared strings",
       R"({"assets": [{"kind": "SharedValue<string>", "id": "Title", "initialValue": "Runes"},
                      {"kind": "SharedValue<string>", "id": "Shown"},
                      {"kind": "SharedValue<int>", "id": "Tab"},
                      {"kind": "StringSelection", "id": "Tabs", "stringReferences": ["Map", {"asset": "Title"}],
                       "outputString": {"asset": "Shown"}, "outputIndex": {"asset": "Tab"}, "autoLoop": true}]})",
       [](Authored& a) {
         auto& tabs = a.Asset<StringSelection>("Tabs");
         // The selection starts at index 0, so the first Next reaches index 1, the shared string
         // "Runes". The second would reach index 2, past the end, and autoLoop takes it back to
         // the literal "Map" at 0.
         tabs.Next();
         EXPECT_EQ(a.Asset<SharedValue<std::string>>("Shown").Value(), "Runes");
         tabs.Next();
         EXPECT_EQ(a.Asset<SharedValue<std::string>>("Shown").Value(), "Map") << "wraps around";
         EXPECT_EQ(a.Asset<SharedValue<int>>("Tab").Value(), 0);
       }},
      {"BoolSelection reached through the Do its shared action base offers",
       R"({"assets": [{"kind": "SharedValue<bool>", "id": "Sword", "initialValue": true},
                      {"kind": "SharedValue<bool>", "id": "Axe"},
                      {"kind": "BoolSelection", "id": "Weapons", "bools": ["Sword", "Axe"]}],
           "templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "Action", "actOnStart": false, "OnAct": [{"asset": "Weapons", "call": "Do", "arg": "Axe"}]}]}}]})",
       [](Authored& a) {
         // The argument "Axe" is the id of one of the listed bools. Selecting it turns that bool
         // on and also turns Sword off, which started as true.
         a.Instance().GetComponent<Action>()->Act();
         EXPECT_FALSE(a.Asset<SharedValue<bool>>("Sword").Value());
         EXPECT_TRUE(a.Asset<SharedValue<bool>>("Axe").Value());
         EXPECT_EQ(a.Asset<BoolSelection>("Weapons").GetActiveKey(), "Axe");
       }},
      {"SharedActionQueue taking an action as the argument of Enqueue",
       R"({"assets": [{"kind": "SharedValue<bool>", "id": "Lit"},
                      {"kind": "ToggleBoolAction", "id": "Toggle", "boolVariable": "Lit"},
                      {"kind": "SharedActionQueue", "id": "Queue"}],
           "templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "Action", "actOnStart": false, "OnAct": [
               {"asset": "Queue", "call": "Enqueue", "arg": {"asset": "Toggle"}},
               {"asset": "Queue", "call": "AutoDequeueAll"}]}]}}]})",
       [](Authored& a) {
         // Both calls run within this one Act, in the order written: the first queues the toggle,
         // the second runs it and empties the queue. Lit starts false, so running the toggle twice
         // would leave it false and fail.
         a.Instance().GetComponent<Action>()->Act();
         EXPECT_TRUE(a.Asset<SharedValue<bool>>("Lit").Value());
         EXPECT_TRUE(a.Asset<SharedActionQueue>("Queue").Empty());
       }},
      {"UpdateSelectionComponent moments and deltas by name",
       R"({"templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "Ticker", "update": "Late", "delta": "Unscaled"}]}}]})",
       [](Authored& a) {
         // At half speed a scaled delta would be 0.125 for the 0.25 s step, so recording 0.25
         // proves the unscaled one was used. The single entry also shows one update in the frame.
         a.engine.GetTime().timeScale = 0.5f;
         auto& ticker = *a.Instance().GetComponent<Ticker>();
         EXPECT_EQ(ticker.update, UpdateSelectionComponent::UpdateType::Late);
         EXPECT_EQ(ticker.delta, UpdateSelectionComponent::DeltaType::Unscaled);
         a.engine.Step(0.25f);
         EXPECT_THAT(ticker.deltas, ElementsAre(0.25f));
       }},
      {"FunctionAsset as a step table and as a formula, heard by a listener",
       R"({"assets": [
             {"kind": "FunctionAsset", "id": "Steps", "functionType": "LinearData",
              "functionDatas": {"datas": [{"input": 0, "output": 10}, {"input": 5, "output": 20}]}},
             {"kind": "FunctionAsset", "id": "Hp", "functionType": "Math", "math": "10 + 2 * x"},
             {"kind": "SharedValue<int>", "id": "Shown"}],
           "templates": [{"id": "T", "root": {"name": "T", "components": [
             {"kind": "FunctionListeners", "functionIntListeners": [
               {"function": "Hp", "Response": [{"asset": "Shown", "call": "SetValue"}]}]}]}}]})",
       [](Authored& a) {
         // Despite the name LinearData nothing is interpolated: input 4.9 still gives 10, where a
         // straight line between the entries would give 19.8.
         EXPECT_FLOAT_EQ(a.Asset<FunctionAsset>("Steps").GetData(4.9f), 10.0f);
         EXPECT_FLOAT_EQ(a.Asset<FunctionAsset>("Steps").GetData(5.0f), 20.0f);
         // The instance has to exist before Evaluate, since its listener hears only results
         // published after it registered. Evaluate(3) then publishes 10 + 2 * 3 = 16, and
         // SetValue, authored without an "arg", takes that number from the Response.
         a.Instance();
         a.Asset<FunctionAsset>("Hp").Evaluate(3);
         EXPECT_EQ(a.Asset<SharedValue<int>>("Shown").Value(), 16) << "the int listener passes the result on";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Authored a(c.json);
    // Stops before the check, which assumes that the assets and components of the document exist.
    ASSERT_EQ(a.errors, "");
    c.check(a);
  }
}

// Pins the text an author sees: the path to the faulty spot, with array positions counted from 0,
// and the names that would have been accepted. The misspelled and unknown names in the documents
// are deliberate.
TEST(FoundationKinds, ReportAuthoringMistakesAgainstTheirDescriptions) {
  const struct {
    const char* what;
    const char* json;
    const char* expected;
  } cases[] = {
      {"comparator name", R"({"assets": [{"kind": "ConditionalAction", "id": "c", "comparator": "Bigger"}]})",
       "test.json: /assets/0/comparator: unknown value \"Bigger\" (expected one of Less, LessEqual, Equal, MoreEqual, "
       "More, NotEqual, or a number)"},
      {"log level name", R"({"assets": [{"kind": "DebugAction", "id": "d", "logType": "Log"}]})",
       "unknown value \"Log\" (expected one of Error, Assert, Warning, Info, Exception, or a number)"},
      {"record field", R"({"templates": [{"id": "T", "root": {"components": [
         {"kind": "RandomAction", "randomActions": [{"weigth": 1}]}]}}]})",
       "/templates/0/root/components/0/randomActions/0/weigth: unknown field \"weigth\" of RandomAction.Entry"},
      {"abstract kind", R"({"templates": [{"id": "T", "root": {"components": [{"kind": "UpdateSelectionComponent"}]}}]})",
       "UpdateSelectionComponent is abstract and cannot be added"},
      {"action reference to an object without one",
       R"({"templates": [{"id": "T", "root": {"name": "T", "components": [{"kind": "DelayAction", "action": "T/Empty"}],
           "children": [{"name": "Empty"}]}}]})",
       "/templates/0/root/components/0/action: object \"T/Empty\" has no BaseAction component"},
      {"operation of another kind",
       R"({"templates": [{"id": "T", "root": {"name": "T", "components": [
         {"kind": "TimerComponent", "onComplete": [{"object": "T", "component": "TimerComponent", "call": "Act"}]}]}}]})",
       "TimerComponent has no operation \"Act\""},
      {"malformed formula",
       R"({"assets": [{"kind": "FunctionAsset", "id": "Hp", "functionType": "Math", "math": "10 + * x"}]})",
       "test.json: /assets/0/math: malformed formula \"10 + * x\": Unexpected operator \"*\" found at position 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Constructing this must not throw: mistakes in a document come back as collected errors,
    // including the malformed formula, which is reported at load time and not at its first
    // evaluation.
    Authored a(c.json);
    // Matches a part of the text, so an expectation may leave out the file name or the path where
    // these are not the point of the case.
    EXPECT_THAT(a.errors, HasSubstr(c.expected));
  }
}

}  // namespace
}  // namespace yg
