// Hostile and careless content: refused with an error naming file and path, never a crash.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
using ::testing::Not;

// A component with the field types whose reading hostile content tries to break.
struct Sturdy : Component {
  static constexpr std::string_view kKindName = "Sturdy";
  enum class Mode { Idle = 0, Run = 1 };
  // The numbers content may use for a mode, besides the names; 99 is in neither form and is
  // refused with this list in the message.
  static constexpr EnumValue kModeNames[] = {{"Idle", 0}, {"Run", 1}};
  // Found through its argument: Mode is a member of Sturdy, so a call with a Mode also looks among
  // Sturdy's friends. The parameter has no name because only its type matters.
  friend std::span<const EnumValue> EnumNames(Mode) { return kModeNames; }

  int count = 0;
  // Starts at 1 because the range declared below excludes 0.
  float speed = 1;
  float weight = 0;
  Mode mode = Mode::Idle;
  Vector2Int cell;
  // Holds either a constant, as in "amount": -5, or a link to a shared value, as in {"asset":
  // "Gold"}.
  ValueRef<int> amount;
  SceneReference scene;
  Ref<Sturdy> peer;
  Ref<SceneObject> target;
  Signal<> onPing;
  int added = 0;
  void Add(int n) { added += n; }

  static void Describe(KindBuilder<Sturdy>& k) {
    // Both ends belong to the range: 10 is taken and 11 refused. Above(0) on the next field
    // excludes its bound, so a speed of 0 is an error.
    k.Field("count", &Sturdy::count).Range(0, 10);
    k.Field("speed", &Sturdy::speed).Above(0);
    // With no declared range, only the limits of a float apply: -3.4e38 is taken and 1e39 is
    // refused.
    k.Field("weight", &Sturdy::weight);
    k.Field("mode", &Sturdy::mode);
    k.Field("cell", &Sturdy::cell);
    k.Field("amount", &Sturdy::amount).Range(-5, 5);
    k.Field("scene", &Sturdy::scene);
    k.Field("peer", &Sturdy::peer);
    k.Field("target", &Sturdy::target);
    k.Field("onPing", &Sturdy::onPing);
    // Makes the method reachable from content, where a connection on onPing names it as "call":
    // "Add" and passes its argument as "arg".
    k.Op("Add", &Sturdy::Add);
  }
};

std::string All(const ContentErrors& errors) {
  // Stays empty when there are no errors, so tests can compare with "" and have a failure print
  // every error.
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  return all;
}

ContentErrors LoadInFresh(const std::vector<std::pair<std::string, std::string>>& files) {
  // The engine ends with this call and only the errors leave it. Each load therefore starts
  // without assets or templates from another, and cases can reuse ids such as "t".
  Engine engine;
  engine.Types().Register<Sturdy>("Sturdy");
  ContentLoader loader(engine);
  return loader.LoadTexts(files);
}

// A template "t" whose root has one Sturdy component with the given fields.
std::string WithFields(const std::string& fields) {
  // The text is spliced in after a comma, so it needs at least one field and no comma at its end.
  // The fields end up under /templates/0/root/components/0, the path that errors name, and
  // references can reach the object as "R".
  return R"({"templates": [{"id": "t", "root": {"name": "R", "components": [{"kind": "Sturdy", )" + fields + "}]}}]}";
}

std::string Nested(int levels, const std::string& open, const std::string& close, const std::string& inner) {
  // Puts `inner` inside `levels` pairs without recursion: two levels of "[" and "]" around "1"
  // give "[[1]]".
  std::string out;
  for (int i = 0; i < levels; ++i) out += open;
  out += inner;
  for (int i = 0; i < levels; ++i) out += close;
  return out;
}

// A scene of one tree of `levels` objects, each the only child of the one above.
std::string DeepScene(int levels) {
  // The leaf counts as a level, so there is one wrapper fewer than levels: DeepScene(100) has 99
  // objects around the leaf and just fits the limit of 100, while DeepScene(101) is one too deep.
  // `levels` must be at least 1.
  return R"({"scenes": [{"name": "S", "objects": [)" +
         Nested(levels - 1, R"({"name": "N", "children": [)", "]}", R"({"name": "Leaf"})") + "]}], \"build\": [\"S\"]}";
}

// The depth cases pass their limits in different ways: 300 nested objects exceed 256 levels of
// JSON, and 101 scene objects exceed 100 levels of tree. In the template case neither part is too
// deep by itself: the template has 59 wrappers and a core, 60 levels, and its copy sits below 50
// objects of the holder, which makes 110.
TEST(HostileContent, EveryFaultIsAnErrorNamingFileAndPath) {
  struct Case {
    const char* what;
    // One case contains a NUL byte and gives its length explicitly; built from a plain C string,
    // the text would end at that byte and what follows would be lost.
    std::string json;
    // Looked for as a part of all formatted errors, so further errors beside the expected one do
    // not fail a case.
    const char* expected;
  };
  // The large integers are chosen so that cutting them to 32 bits would give a harmless value:
  // 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32, and both would become 1. For count that
  // lies within 0 to 10, so only a check before the conversion can catch it. The same numbers are
  // tried on vector elements, component indices and connection arguments, as well as on plain
  // fields.
  const Case cases[] = {
      {"nesting far beyond the limit", std::string(100'000, '[') + std::string(100'000, ']'),
       "test.json: /0/0/0/0/0/0/0/0/0/0/0/0/0/0"},
      {"nesting beyond the limit, reported with its limit", Nested(300, R"({"a": )", "}", "1"),
       "arrays and objects nested deeper than 256 levels"},
      {"object trees deeper than the limit", DeepScene(101), "objects nested deeper than 100 levels"},
      {"a template copy making a tree too deep",
       R"({"templates": [{"id": "deep", "root": )" + Nested(59, R"({"children": [)", "]}", "{}") +
           R"(}, {"id": "holder", "root": )" + Nested(50, R"({"children": [)", "]}", R"({"template": "deep"})") + "}]}",
       "/templates/1/root/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/template: a copy of template \"deep\" (60 levels) here nests objects deeper than 100"},
      {"a section given twice", R"({"assets": [{"kind": "SharedValue<int>", "id": "A"}], "assets": []})",
       "test.json: /assets: key \"assets\" given twice in one object"},
      {"a key given twice in a component", WithFields(R"("count": 1, "count": 2)"),
       "/templates/0/root/components/0/count: key \"count\" given twice"},
      {"a NUL byte", std::string("{\"assets\": []}\n\0{\"junk\"", 24), "test.json: 2:1: a NUL byte"},
      {"an int vector element beyond 32 bits", WithFields(R"("cell": [4294967297, 0])"),
       "/components/0/cell/0: integer 4294967297 is out of range (-2147483648 to 2147483647)"},
      {"a bad int vector element", WithFields(R"("cell": [1, "two"])"), "/cell/1: expected an integer, got a string"},
      {"an int beyond 32 bits", WithFields(R"("count": -4294967295)"), "/count: integer -4294967295 is out of range"},
      {"a float that would be infinite", WithFields(R"("weight": 1e39)"),
       "/weight: number 1e+39 is beyond the range of a float"},
      {"an enum number with no value", WithFields(R"("mode": 99)"), "/mode: no value 99 (expected one of Idle 0, Run 1)"},
      {"a number beyond its declared range", WithFields(R"("count": 11)"),
       "/count: 11 is out of range for count (expected 0 to 10)"},
      {"a speed of 0", WithFields(R"("speed": 0)"), "/speed: 0 is out of range for speed (expected above 0)"},
      {"a ValueRef constant beyond its range", WithFields(R"("amount": 2147483647)"),
       "/amount: 2147483647 is out of range for amount (expected -5 to 5)"},
      {"a component index beyond 32 bits", WithFields(R"("peer": {"object": "R", "component": "Sturdy", "index": 4294967297})"),
       "/peer/index: integer 4294967297 is out of range"},
      {"a negative component index beyond 32 bits",
       WithFields(R"("peer": {"object": "R", "component": "Sturdy", "index": -4294967295})"),
       "/peer/index: integer -4294967295 is out of range"},
      {"a negative component index", WithFields(R"("peer": {"object": "R", "component": "Sturdy", "index": -1})"),
       "/peer/index: index -1 is negative"},
      {"a connection argument beyond 32 bits",
       WithFields(R"("onPing": [{"object": "R", "component": "Sturdy", "call": "Add", "arg": 4294967297}])"),
       "/onPing/0/arg: integer 4294967297 is out of range"},
      {"an empty scene name", WithFields(R"("scene": "")"), "/scene: an empty scene name"},
      {"a scene reference without a name", WithFields(R"("scene": {})"), "/scene: a scene reference needs \"name\""},
      {"a scene that does not exist", R"({"scenes": [{"name": "S", "objects": [{"components": [{"kind": "Sturdy", "scene": "Nowhere"}]}]}], "build": ["S"]})",
       "/scenes/0/objects/0/components/0/scene: no scene \"Nowhere\" in the content"},
      {"two roots of one name behind a path",
       R"({"scenes": [{"name": "S", "objects": [{"name": "A"}, {"name": "A"},
           {"name": "B", "components": [{"kind": "Sturdy", "target": "A"}]}]}], "build": ["S"]})",
       "/scenes/0/objects/2/components/0/target: path \"A\" is ambiguous: 2 objects are named \"A\" there"},
      {"two templates copying each other",
       R"({"templates": [{"id": "a", "root": {"children": [{"template": "b"}]}}, {"id": "b", "root": {"children": [{"template": "a"}]}}]})",
       "template \"a\" contains itself"},
  };
  for (const Case& c : cases) {
    // Adds the description to a failure message, which would otherwise not tell which case of the
    // loop failed.
    SCOPED_TRACE(c.what);
    EXPECT_THAT(All(LoadInFresh({{"test.json", c.json}})), HasSubstr(c.expected));
  }
}

TEST(HostileContent, ValuesAtTheEdgesOfTheirRangesAreTaken) {
  Engine engine;
  engine.Types().Register<Sturdy>("Sturdy");
  ContentLoader loader(engine);
  // Each value sits on or near a bound: 10 and -5 are the ends of their declared ranges, the cell
  // holds the smallest and largest int, and -3.4e38 is just within a float. The cell's first
  // number also shows that a whole number written with ".0" counts as an integer, and the mode is
  // given by number instead of name.
  const ContentErrors errors = loader.LoadTexts(
      {{"edge.json", WithFields(R"("count": 10, "cell": [-2147483648.0, 2147483647], "mode": 1, "weight": -3.4e38,
                                  "amount": -5, "peer": {"object": "R", "component": "Sturdy", "index": 0})")}});
  // Stops the test here if the load failed, before the template is looked up and dereferenced.
  ASSERT_EQ(All(errors), "");
  // This is the component in the template itself; nothing is instantiated.
  const Sturdy& s = *engine.Assets().Find<Template>("t")->Root()->GetComponent<Sturdy>();
  EXPECT_EQ(s.count, 10);
  EXPECT_EQ(s.cell, Vector2Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  EXPECT_EQ(s.mode, Sturdy::Mode::Run);
  EXPECT_EQ(s.amount.Value(), -5);
  // Index 0 is the first Sturdy on "R", the very component that holds the reference.
  EXPECT_EQ(s.peer.Get(), &s);
}

TEST(HostileContent, TreesAtTheDepthLimitAndLongTemplateChainsLoad) {
  std::string chain = R"({"templates": [{"id": "C0", "root": {"name": "C0"}})";
  // The numbers run downwards: C4999x copies C0, C4998x copies C4999x, and so on to C1x, which
  // copies C2x. In the text every template follows the one it copies, but resolving C1x passes
  // through 4999 copies. Each root is itself the copy and adds no child, so the chain is long
  // while the object tree stays one level deep.
  for (int i = 1; i < 5000; ++i)
    chain += R"(, {"id": "C)" + std::to_string(5000 - i) + R"(x", "root": {"template": ")" +
             (i == 1 ? std::string("C0") : "C" + std::to_string(5001 - i) + "x") + R"("}})";
  chain += "]}";
  EXPECT_EQ(All(LoadInFresh({{"deep.json", DeepScene(100)}, {"chain.json", chain}})), "");
}

// (At the default limit of a million objects the same content stops as quickly per object.)
TEST(HostileContent, TemplatesMultiplyingThemselvesStopAtTheObjectLimit) {
  // Each template holds two copies of the one before: 2^24 objects for the last.
  std::string json = R"({"templates": [{"id": "T0", "root": {}})";
  // Each template is one root plus two copies of the one before: T1 has 3 objects, T2 has 7 and
  // T12 already 8191. The limit of 5000 is thus passed long before T24, from only a few lines of
  // JSON.
  for (int i = 1; i <= 24; ++i)
    json += R"(, {"id": "T)" + std::to_string(i) + R"(", "root": {"children": [{"template": "T)" + std::to_string(i - 1) +
            R"("}, {"template": "T)" + std::to_string(i - 1) + R"("}]}})";
  json += "]}";
  Engine small;
  ContentLoader lowered(small);
  // Set before loading, as the limit applies while the content is being built.
  lowered.SetObjectLimit(5000);
  const ContentErrors errors = lowered.LoadTexts({{"doubling.json", json}});
  EXPECT_THAT(All(errors), HasSubstr("the content builds more than 5000 objects"));
  // Most of the 24 templates lie beyond the limit, so reporting each of them would give far more
  // than 5 errors.
  EXPECT_LE(errors.size(), 5u) << All(errors);
}

TEST(HostileContent, ErrorsThatFollowFromABrokenFileAreFoldedUnderIt) {
  // The first file breaks off inside its array, so "Gold" never comes to exist and two later files
  // name it in vain. The last file has an error of its own that has nothing to do with this. Told
  // one by one there would be six errors; folding makes it one for each file.
  const ContentErrors errors = LoadInFresh({
      {"a_values.json", R"({"assets": [{"kind": "SharedValue<int>", "id": "Gold", )"},  // truncated
      {"b_users.json", WithFields(R"("amount": {"asset": "Gold"})")},
      {"c_users.json", R"({"scenes": [{"name": "S", "objects": [{"template": "Missing1"}, {"template": "Missing2"},
                                                              {"components": [{"kind": "Sturdy", "amount": {"asset": "Gold"}}]}]}],
                          "build": ["S"]})"},
      {"d_own.json", WithFields(R"("count": 99)")},
  });
  EXPECT_THAT(All(errors), HasSubstr("a_values.json: 1:"));
  // Must hold before the errors are taken by index below.
  ASSERT_EQ(errors.size(), 4u) << All(errors);
  EXPECT_THAT(Format(errors[0]), HasSubstr("a_values.json: 1:")) << "the cause first";
  // The order is not that of the file names: an error with its own cause comes before the folded
  // ones, which may vanish once the cause is gone.
  EXPECT_THAT(Format(errors[1]), HasSubstr("d_own.json"));
  EXPECT_THAT(Format(errors[2]), HasSubstr("b_users.json: 1 error(s) naming missing assets, templates or scenes, likely "
                                           "because a_values.json did not load (fix that first); the first: "
                                           "/templates/0/root/components/0/amount/asset: no asset with id \"Gold\""));
  // "Missing1" and "Missing2" are counted along with "Gold": the loader cannot tell what the
  // broken file would have defined, so every unresolved name is folded.
  EXPECT_THAT(Format(errors[3]), HasSubstr("c_users.json: 3 error(s)"));
}

// Content folders on disk with what a careless copy or a hostile archive leaves in them.
class ContentFolderScan : public ::testing::Test {
 protected:
  ContentFolderScan() {
    // Named after the running test, so two tests of this fixture never share a folder.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("yg_scan_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of an interrupted run would be scanned together with the files of this one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~ContentFolderScan() override { std::filesystem::remove_all(folder_); }
  void Write(const std::string& name, const std::string& text) {
    // Lets a name contain folders, as in "outside/target.json".
    std::filesystem::create_directories((folder_ / name).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  ContentErrors Load() { return loader_.LoadFolder(folder_); }

  std::filesystem::path folder_;
  Engine engine_;
  // Built from engine_, so it must stay declared after it.
  ContentLoader loader_{engine_};
};

TEST_F(ContentFolderScan, LinksAndOddNamesAreReportedNotThrownNorSkippedSilently) {
  Write("good.json", R"({"assets": [{"kind": "SharedValue<int>", "id": "Gold"}]})");
  // Its JSON is well formed, so an error can come only from the upper-case ending.
  Write("SHOUT.JSON", R"({"assets": []})");
  Write(".hidden.json", R"({"assets": []})");
  Write(".git/config.json", "{}");
  Write("outside/target.json", R"({"assets": [{"kind": "Nope", "id": "X"}]})");
  // Link targets are relative and resolve from the folder that holds the link, wherever the
  // temporary folder lies. These two point at each other, so following them never reaches a file.
  std::filesystem::create_symlink("loop_b.json", folder_ / "loop_a.json");
  std::filesystem::create_symlink("loop_a.json", folder_ / "loop_b.json");
  std::filesystem::create_symlink("gone.json", folder_ / "dangling.json");
  // Leads to a file that the scan also finds directly. Its unknown kind is therefore reported
  // twice, once under each name, as checked below.
  std::filesystem::create_symlink("outside/target.json", folder_ / "linked.json");
  std::filesystem::create_symlink("outside", folder_ / "folder_link");
  const ContentErrors errors = Load();
  EXPECT_THAT(All(errors), HasSubstr("SHOUT.JSON: content files end in \".json\" in lower case"));
  EXPECT_THAT(All(errors), HasSubstr("loop_a.json: cannot read the file: its links form a loop"));
  EXPECT_THAT(All(errors), HasSubstr("dangling.json: cannot read the file: a link to nothing"));
  EXPECT_THAT(All(errors), HasSubstr("linked.json: /assets/0/kind: unknown kind \"Nope\"")) << "named by the link";
  EXPECT_THAT(All(errors), HasSubstr("outside/target.json: /assets/0/kind"));
  // The faults of the other files do not keep the good one from loading.
  EXPECT_NE(engine_.Assets().Find("Gold"), nullptr);
  // Hidden entries and links to folders are skipped with a warning and do not count as errors; the
  // warnings are kept by the loader, apart from what Load returns.
  EXPECT_THAT(All(loader_.Warnings()), HasSubstr(".hidden.json: hidden file skipped"));
  EXPECT_THAT(All(loader_.Warnings()), HasSubstr(".git: hidden folder skipped"));
  EXPECT_THAT(All(loader_.Warnings()), HasSubstr("folder_link: link to a folder skipped"));
}

TEST_F(ContentFolderScan, AMissingPathAndAFileAreToldApartFromAFolder) {
  EXPECT_THAT(All(loader_.LoadFolder(folder_ / "absent")), HasSubstr("absent: no such folder"));
  Write("file.json", "{}");
  EXPECT_THAT(All(loader_.LoadFolder(folder_ / "file.json")), HasSubstr("not a folder"));
  // The same loader then takes the folder without complaint: the two refused paths leave no errors
  // behind, and a file holding only {} is valid content.
  EXPECT_EQ(All(Load()), "");
}

TEST_F(ContentFolderScan, WhatIsNoFileIsToldAsSuchNotAsMalformedJson) {
  // A named pipe would block a plain read forever; a folder named like a file reads as nothing.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  // A folder whose name ends like that of a content file. The link at the top has such a name too,
  // so the loader must look at what it leads to, not at its ending.
  std::filesystem::create_directories(folder_ / "outside" / "dir.json");
  std::filesystem::create_symlink("outside/dir.json", folder_ / "odd.json");
  const ContentErrors errors = Load();
  EXPECT_THAT(All(errors), HasSubstr("pipe.json: not a regular file"));
  // Neither entry holds text to parse, so a JSON error would send the reader looking for a mistake
  // in the wrong place.
  EXPECT_THAT(All(errors), Not(HasSubstr("malformed JSON")));
  EXPECT_THAT(All(loader_.Warnings()), HasSubstr("odd.json: link to a folder skipped"));
}

}  // namespace
}  // namespace yg
