/*
 * Feeds JSON texts through a ContentLoader and checks both what the engine holds afterwards and
 * the exact wording of the errors. Probe is the component the texts fill: its Describe ties JSON
 * names to fields and operations, and its vectors and refs record what the connected signals
 * called. A typical test loads, asserts that no messages came back, finds a template by id,
 * instantiates its root and reads the copy's Probe. The fixture registers Probe with its engine
 * before the first load, because a kind the engine doesn't know is itself an error. References are
 * compared with objects of the instance, so a link left pointing into the template fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/reflect.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A component with one field of each kind the loader reads.
struct Probe : Component {
  // Same text as the name given to Register and as "kind" in the JSON below; the expected
  // messages, such as "Probe.Add takes int", spell it this way too.
  static constexpr std::string_view kKindName = "Probe";
  enum class Mode { Idle = 0, Run = 1 };
  // Matching is case sensitive: "Run" gives 1, while "run" is rejected with a message listing
  // these names in this order. The numbers must agree with the enumerators of Mode.
  static constexpr EnumValue kModeNames[] = {{"Idle", 0}, {"Run", 1}};
  // Defined inside the class, this friend is found only by argument-dependent lookup on Mode. The
  // unnamed parameter carries no data; its type alone selects the overload.
  friend std::span<const EnumValue> EnumNames(Mode) { return kModeNames; }

  int count = 1;
  float speed = 2;
  bool flag = false;
  std::string label;
  Mode mode = Mode::Idle;
  Vector3 offset;
  EasingCurve curve;
  ValueRef<int> level;
  Ref<SharedEvent<std::string>> event;
  Ref<SceneObject> target;
  Ref<Probe> peer;
  std::vector<int> numbers;
  Signal<> onPing;
  Signal<std::string> onText;
  // Filled by Ping, Say and Add in call order. It's missing from Describe, so content can't set
  // it.
  std::vector<std::string> heard;

  void Ping() { heard.push_back("ping"); }
  void Say(const std::string& text) { heard.push_back("say " + text); }
  void Add(int n) { heard.push_back("add " + std::to_string(n)); }
  void Aim(SceneObject* object) { aimed = object; }
  // Aim alone writes this, so a non-null value proves that a connection passed an object along.
  Ref<SceneObject> aimed;

  // The strings here are the keys content must use and the last step of the path in an error. A
  // field added to the struct but not here would be refused as an unknown field. The four
  // operations differ in what they take (nothing, a string, an int, an object), which lets the
  // tests cover both matching and mismatched signal arguments.
  static void Describe(KindBuilder<Probe>& k) {
    k.Field("count", &Probe::count);
    k.Field("speed", &Probe::speed);
    k.Field("flag", &Probe::flag);
    k.Field("label", &Probe::label);
    k.Field("mode", &Probe::mode);
    k.Field("offset", &Probe::offset);
    k.Field("curve", &Probe::curve);
    k.Field("level", &Probe::level);
    k.Field("event", &Probe::event);
    k.Field("target", &Probe::target);
    k.Field("peer", &Probe::peer);
    k.Field("numbers", &Probe::numbers);
    k.Field("onPing", &Probe::onPing);
    k.Field("onText", &Probe::onText);
    k.Op("Ping", &Probe::Ping);
    k.Op("Say", &Probe::Say);
    k.Op("Add", &Probe::Add);
    k.Op("Aim", &Probe::Aim);
  }
};

struct ContentFixture : ::testing::Test {
  // Has to come before any Load, or each "Probe" in the JSON would be reported as an unknown kind.
  ContentFixture() { engine.Types().Register<Probe>("Probe"); }
  // Each call makes a new loader but keeps the fixture's engine, so a second Load in one test adds
  // to what the first one left there. The file name matters only as the prefix of error messages.
  ContentErrors Load(std::string text, std::string file = "test.json") {
    ContentLoader loader(engine);
    return loader.LoadTexts({{std::move(file), std::move(text)}});
  }
  // Turns errors into text, so a failed ElementsAre() prints the messages themselves and not just
  // a count.
  std::vector<std::string> Messages(const ContentErrors& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(Format(e));
    return out;
  }
  Engine engine;
};

using ContentLoading = ContentFixture;

// Puts every field kind of Probe into one template. The parent's component names "Pair/Child"
// before the text has declared that child, so forward references have to resolve.
TEST_F(ContentLoading, ReadsEveryFieldKindAndWiresSignals) {
  // Several spellings are mixed on purpose. "level" names its asset in an object while "event"
  // uses the bare id; "mode" is a name on the parent and a number on the child; "peer" gives just
  // an object path, and the field's type picks the Probe on it.
  const auto errors = Load(R"({
    "assets": [
      {"kind": "SharedValue<int>", "id": "Level", "initialValue": 4},
      {"kind": "SharedEvent<string>", "id": "Doors", "replayBufferSize": 2}
    ],
    "templates": [{"id": "Pair", "root": {
      "name": "Pair", "layer": 3, "tags": ["Enemy"], "position": [1, 2, 3],
      "components": [{"kind": "Probe", "count": 7, "speed": 0.5, "flag": true, "label": "hi", "mode": "Run",
                      "offset": {"y": 4}, "curve": {"linear": [0, 0, 1, 10]}, "level": {"asset": "Level"},
                      "event": "Doors", "target": "Pair/Child", "peer": "Pair/Child", "numbers": [1, 2],
                      "onPing": [{"object": "Pair/Child", "component": "Probe", "call": "Ping"},
                                 {"object": "Pair/Child", "component": "Probe", "call": "Say", "arg": "constant"},
                                 {"asset": "Doors", "call": "Raise", "arg": "north"}],
                      "onText": [{"object": "Pair/Child", "component": "Probe", "call": "Say"}]}],
      "children": [{"name": "Child", "components": [{"kind": "Probe", "mode": 0}]}]
    }}]
  })");
  // An assertion that ends the test, since the lookups below mean little after a failed load.
  ASSERT_THAT(Messages(errors), ElementsAre());
  auto* tmpl = engine.Assets().Find<Template>("Pair");
  ASSERT_NE(tmpl, nullptr);
  // The root kept by the template is the prototype. From here on the checks read the copy made
  // from it.
  SceneObject& pair = engine.Instantiate(*tmpl->Root());
  auto* probe = pair.GetComponent<Probe>();
  auto* child = pair.Child(0).GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(pair.Layer(), 3);
  EXPECT_TRUE(pair.HasTag("Enemy"));
  EXPECT_EQ(pair.GetTransform().Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->speed, 0.5f);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->mode, Probe::Mode::Run);
  // Only "y" was given; x and z stay at 0.
  EXPECT_EQ(probe->offset, (Vector3{0, 4, 0}));
  // The line runs from (0, 0) to (1, 10), so halfway gives 5.
  EXPECT_FLOAT_EQ(probe->curve.Evaluate(0.5f), 5.0f);
  EXPECT_EQ(probe->level.Value(), 4);
  // Assets are shared, not copied with the object: the instance holds the very event found by id.
  EXPECT_EQ(probe->event.Get(), engine.Assets().Find("Doors"));
  EXPECT_EQ(probe->target.Get(), &pair.Child(0)) << "references inside the template point into the instance";
  EXPECT_EQ(probe->peer.Get(), child);
  EXPECT_THAT(probe->numbers, ElementsAre(1, 2));

  std::vector<std::string> doors;
  // Listens on the asset itself, so the "Raise" connection of onPing can be seen from outside the
  // scene objects.
  engine.Assets().Find<SharedEvent<std::string>>("Doors")->Subscribe([&](const std::string& d) { doors.push_back(d); });
  // onPing passes nothing, so Say and Raise get the constants written under "arg". The connection
  // of onText has no "arg", and Say receives the signal's own "payload".
  probe->onPing.Invoke();
  probe->onText.Invoke("payload");
  // The order follows the order of connections in the JSON, then the order of the two Invoke
  // calls.
  EXPECT_THAT(child->heard, ElementsAre("ping", "say constant", "say payload"));
  EXPECT_THAT(doors, ElementsAre("north"));
}

// Here "level" names an entry inside a SharedCollectionInstance on the same object, not an asset.
// Two copies of one template are needed to show that each reads and writes its own entry.
TEST_F(ContentLoading, ValueRefsToCollectionEntriesReadEachCopysOwnValue) {
  const auto errors = Load(R"({
    "assets": [
      {"kind": "SharedValue<int>", "id": "BaseLevel", "initialValue": 2},
      {"kind": "SharedCollection", "id": "Stats", "entries": {"Level": "BaseLevel"}}
    ],
    "templates": [{"id": "Foe", "root": {"name": "Foe", "components": [
      {"kind": "SharedCollectionInstance", "base": "Stats"},
      {"kind": "Probe", "level": {"instance": {"object": "Foe", "component": "SharedCollectionInstance"}, "key": "Level"}}
    ]}}]
  })");
  ASSERT_THAT(Messages(errors), ElementsAre());
  auto* tmpl = engine.Assets().Find<Template>("Foe");
  SceneObject& a = engine.Instantiate(*tmpl->Root());
  SceneObject& b = engine.Instantiate(*tmpl->Root());
  Probe* pa = a.GetComponent<Probe>();
  Probe* pb = b.GetComponent<Probe>();
  EXPECT_EQ(pa->level.Value(), 2) << "a copy starts from the collection's value";
  // Writes 9 through one copy's reference. The same 9 must show through that copy's collection,
  // while the other copy and the BaseLevel asset keep 2.
  pa->level.SetValue(9);
  EXPECT_EQ(pa->level.Value(), 9);
  EXPECT_EQ(a.GetComponent<SharedCollectionInstance>()->Find<int>("Level")->Value(), 9);
  EXPECT_EQ(pb->level.Value(), 2) << "each instance writes its own copy";
  EXPECT_EQ(engine.Assets().Find<SharedValue<int>>("BaseLevel")->Value(), 2);
  // A reference into a collection entry must also offer a change event, just as it offers a value.
  ASSERT_NE(pa->level.ChangedEvent(), nullptr);

  // Loads into the same engine, under the new id "Bad". This time "instance" is a bare path, and
  // the error must point at that key because the object is what can't be found.
  const auto missing = Load(R"({"templates": [{"id": "Bad", "root": {"name": "Bad", "components": [
      {"kind": "Probe", "level": {"instance": "Bad/Nowhere", "key": "Level"}}]}}]})");
  EXPECT_THAT(Messages(missing), ElementsAre(HasSubstr("/level/instance")));
}

// Aim takes an object, so its "arg" is read as an object path and not as a string constant.
TEST_F(ContentLoading, ObjectArgumentsOfConnectionsNameTheCopysOwnObjects) {
  const auto errors = Load(R"({"templates": [{"id": "Foe", "root": {"name": "Foe", "components": [
      {"kind": "Probe", "onPing": [{"object": "Foe", "component": "Probe", "call": "Aim", "arg": "Foe/Eye"}]}],
      "children": [{"name": "Eye"}]}}]})");
  ASSERT_THAT(Messages(errors), ElementsAre());
  auto* tmpl = engine.Assets().Find<Template>("Foe");
  SceneObject& copy = engine.Instantiate(*tmpl->Root());
  copy.GetComponent<Probe>()->onPing.Invoke();
  // The template has an Eye of its own. Comparing with the copy's child catches a constant
  // argument that still points at the template's.
  EXPECT_EQ(copy.GetComponent<Probe>()->aimed.Get(), &copy.Child(0));
}

// Each row holds one mistake and a piece of the message it must produce. Most pieces include the
// path, built from keys and zero-based indexes.
TEST_F(ContentLoading, ReportsEveryAuthoringMistakeWithFileAndPath) {
  struct Case {
    const char* what;
    const char* json;
    const char* expected;
  };
  // Positions in malformed text are line and column counted from 1. In the first row the third
  // line is four spaces and then {"kind": }, which puts the stray brace at column 14, hence 3:14.
  // The overflowing number is reported without a position. For the ambiguous component, object R
  // carries two Probes, so its path alone can't choose one.
  const Case cases[] = {
      {"malformed JSON", "{\n  \"assets\": [\n    {\"kind\": }\n", "test.json: 3:14: malformed JSON"},
      {"number out of range", R"({"assets": [{"kind": "SharedValue<float>", "id": "a", "initialValue": 1e999}]})",
       "test.json: malformed JSON: number overflow parsing '1e999'"},
      {"unknown section", R"({"things": []})", "test.json: /things: unknown section \"things\""},
      {"unknown kind", R"({"assets": [{"kind": "Nope", "id": "a"}]})", "test.json: /assets/0/kind: unknown kind \"Nope\""},
      {"component kind as asset", R"({"assets": [{"kind": "Probe", "id": "a"}]})",
       "/assets/0/kind: Probe is not a data asset kind"},
      {"abstract kind", R"({"assets": [{"kind": "SharedValueBase", "id": "a"}]})", "SharedValueBase is abstract"},
      {"missing id", R"({"assets": [{"kind": "SharedValue<int>"}]})", "/assets/0: needs \"id\""},
      {"unknown field", R"({"assets": [{"kind": "SharedValue<int>", "id": "a", "initial": 1}]})",
       "/assets/0/initial: unknown field \"initial\" of SharedValue<int>"},
      {"wrong value kind", R"({"assets": [{"kind": "SharedValue<int>", "id": "a", "initialValue": "one"}]})",
       "/assets/0/initialValue: expected an integer, got a string"},
      {"bad enum name", R"({"templates": [{"id": "t", "root": {"components": [{"kind": "Probe", "mode": "run"}]}}]})",
       "/templates/0/root/components/0/mode: unknown value \"run\" (expected one of Idle, Run, or a number)"},
      {"missing asset", R"({"templates": [{"id": "t", "root": {"components": [{"kind": "Probe", "event": "X"}]}}]})",
       "/templates/0/root/components/0/event: no asset with id \"X\""},
      {"asset of another kind",
       R"({"assets": [{"kind": "SharedValue<float>", "id": "F"}],
           "templates": [{"id": "t", "root": {"components": [{"kind": "Probe", "level": {"asset": "F"}}]}}]})",
       "/templates/0/root/components/0/level/asset: asset \"F\" is a SharedValue, expected a SharedValue<int> or SharedConstant<int>"},
      {"missing object", R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Probe", "target": "R/Gone"}]}}]})",
       "/templates/0/root/components/0/target: no object at path \"R/Gone\""},
      {"ambiguous component",
       R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Probe", "peer": "R"}, {"kind": "Probe"}]}}]})",
       "object \"R\" has 2 Probe components; add \"index\" to say which"},
      {"unknown operation",
       R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Probe", "onPing": [{"object": "R", "component": "Probe", "call": "Jump"}]}]}}]})",
       "/templates/0/root/components/0/onPing/0/call: Probe has no operation \"Jump\""},
      {"operation taking another argument",
       R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Probe", "onPing": [{"object": "R", "component": "Probe", "call": "Add"}]}]}}]})",
       "Probe.Add takes int, but the signal passes no argument"},
      {"constant of the wrong kind",
       R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Probe", "onPing": [{"object": "R", "component": "Probe", "call": "Add", "arg": "x"}]}]}}]})",
       "/onPing/0/arg: Probe.Add takes int, not a string"},
      {"scene missing from the build list", R"({"scenes": [{"name": "A"}], "build": []})", "scene \"A\" is not in the build list"},
      {"unknown scene in the build list", R"({"build": ["Ghost"]})", "test.json: /build/0: no scene \"Ghost\""},
      {"template cycle", R"({"templates": [{"id": "t", "root": {"template": "t"}}]})", "template \"t\" contains itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows reuse ids such as "a" and "t". A new engine per row keeps the content of one from
    // colliding with the next, and Probe has to be registered again each time.
    Engine fresh;
    fresh.Types().Register<Probe>("Probe");
    ContentLoader loader(fresh);
    const auto errors = loader.LoadTexts({{"test.json", c.json}});
    // Failing here leaves the whole test, so later rows don't run. A wrong message below only
    // marks its row as failed and the loop goes on.
    ASSERT_FALSE(errors.empty());
    // A mistake may bring more than one error. Joining them lets the expected text match in
    // whichever line it appears.
    std::string all;
    for (const auto& e : errors) all += Format(e) + "\n";
    EXPECT_THAT(all, HasSubstr(c.expected));
  }
}

TEST_F(ContentLoading, CollectsAllErrorsOfALoadAcrossFiles) {
  ContentLoader loader(engine);
  // The second file both repeats an id from the first and uses an unknown kind, and the third
  // breaks off early. None of these may hide the others.
  const auto errors = loader.LoadTexts({
      {"a.json", R"({"assets": [{"kind": "SharedValue<int>", "id": "Gold", "initialValue": "x"}]})"},
      {"b.json", R"({"assets": [{"kind": "SharedValue<int>", "id": "Gold"}, {"kind": "Nope", "id": "n"}]})"},
      {"c.json", "[1, 2"},
  });
  // Errors come by stage, not by file: first the text that doesn't parse, then ids and kinds, then
  // field values. That is why a.json, given first, is reported last. "[1, 2" has five characters,
  // so column 6 lies just past its end. The duplicate is charged to the later file and names the
  // earlier one.
  EXPECT_THAT(Messages(errors), ElementsAre(HasSubstr("c.json: 1:6: malformed JSON"),
                                            "b.json: /assets/0/id: duplicate asset id \"Gold\" (first declared in a.json)",
                                            "b.json: /assets/1/kind: unknown kind \"Nope\"",
                                            "a.json: /assets/0/initialValue: expected an integer, got a string"));
}

// Covers the way from JSON to a running scene, including a template placed under another object
// and a reference to it from a separate root object.
TEST_F(ContentLoading, ScenesLoadThroughTheBuildListAndAssetsAreEnabled) {
  const auto errors = Load(R"({
    "assets": [{"kind": "SharedValue<string>", "id": "Title", "initialValue": "Yggdrasil"}],
    "templates": [{"id": "Marker", "root": {"name": "Marker", "components": [{"kind": "Probe", "label": "from template"}]}}],
    "scenes": [
      {"name": "Menu", "objects": [{"name": "Camera"}]},
      {"name": "Level", "objects": [
        {"name": "Room", "children": [{"template": "Marker", "name": "M1", "position": [5, 0, 0]}]},
        {"name": "Host", "components": [{"kind": "Probe", "target": "Room/M1"}]}
      ]}
    ],
    "build": ["Menu", "Level"]
  })");
  ASSERT_THAT(Messages(errors), ElementsAre());
  EXPECT_EQ(engine.Assets().Find<SharedValue<std::string>>("Title")->Value(), "Yggdrasil") << "enabled after load";
  // Build indexes start at 0: Menu is 0 and Level is 1.
  EXPECT_EQ(engine.Scenes().BuildIndexOf("Level"), 1);
  engine.Scenes().LoadScene("Level");
  // The scene is asked for first and read only after a step, which also comes before the enabled
  // check at the end.
  engine.Step(0.1f);
  Scene* level = engine.Scenes().ActiveScene();
  ASSERT_EQ(level->Name(), "Level");
  // The path uses the name given at the place of use, "M1", not the template's own "Marker".
  SceneObject* marker = level->Find("Room/M1");
  ASSERT_NE(marker, nullptr);
  // Name and position are overridden in the scene; what the scene leaves out, like this label,
  // still comes from the template.
  EXPECT_EQ(marker->GetComponent<Probe>()->label, "from template");
  EXPECT_EQ(marker->GetTransform().Position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(level->Find("Host")->GetComponent<Probe>()->target.Get(), marker);
  EXPECT_TRUE(marker->GetComponent<Probe>()->IsActiveAndEnabled());
}

// Checks the opposite direction: fields written out must take the form they were authored in.
TEST_F(ContentLoading, WritesFieldsBackAsTheyWereAuthored) {
  const auto errors = Load(R"({
    "assets": [{"kind": "SharedValue<int>", "id": "Level"}],
    "templates": [{"id": "T", "root": {"name": "T", "components": [{"kind": "Probe", "count": 3, "mode": "Run",
        "level": {"asset": "Level"}, "target": "T", "onPing": [{"asset": "Level", "call": "SetValue", "arg": 2}]}]}}]
  })");
  ASSERT_THAT(Messages(errors), ElementsAre());
  // Reads the Probe on the template's root itself, without making an instance, so the expected
  // paths are those of the template.
  const Probe& probe = *engine.Assets().Find<Template>("T")->Root()->GetComponent<Probe>();
  const Json out = FieldsToJson(probe, engine.Types());
  EXPECT_EQ(out["count"], 3);
  EXPECT_EQ(out["mode"], "Run");
  // A value reference comes back as an object with "asset", not as the number it currently reads.
  EXPECT_EQ(out["level"], Json({{"asset", "Level"}}));
  // The object reference is turned back into a path starting at the root's name.
  EXPECT_EQ(out["target"], "T");
  EXPECT_EQ(out["onPing"], Json::parse(R"([{"asset": "Level", "call": "SetValue", "arg": 2}])"));
  // The leading spaces and the line break pin the whole line, so a longer type name wouldn't
  // match.
  EXPECT_THAT(DumpKind(*engine.Types().Find<Probe>()), HasSubstr("  level: ValueRef<int>\n"));
}

}  // namespace
}  // namespace yg
