/*
 * Steps an engine through short frames and compares the moments its components report with exact
 * sequences. Recorders write "name.moment" lines into a shared MomentLog, which tests clear
 * between phases because ElementsAre matches the log as a whole. Small components defined here
 * throw, spawn, disable or destroy from OnFrame, which changes the set of components while it is
 * being walked. What the engine logs about a throwing handler is read back from the fixture's
 * capture sink.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/recorder.h"

namespace yg {
namespace {

using test::MomentLog;
using test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct EngineFixture : ::testing::Test {
  // One fixed step a second keeps fixed steps out of the logs of short frames.
  EngineFixture() { engine.GetTime().fixedDeltaTime = 1.0f; }
  MomentLog log;  // outlives the engine, whose shutdown still reports moments
  Engine engine;
  CaptureSink capture;
  // Declared last because it refers to both the engine's log and the capture. Members are
  // destroyed in reverse order, so it goes before either of them.
  ScopedSink sink{engine.Log(), capture};
};

using Lifecycle = EngineFixture;

TEST_F(Lifecycle, MomentsRunInTheirDocumentedOrder) {
  // Makes the fixed step as long as the frames below, so each Step holds exactly one. 0.25 has an
  // exact float value, so no rounding can shift a fixed step into another frame.
  engine.GetTime().fixedDeltaTime = 0.25f;
  SceneObject& obj = engine.CreateObject("a");
  obj.AddComponent<Recorder>(&log);
  // Both moments run inside AddComponent, before any step.
  EXPECT_THAT(log.lines, ElementsAre("a.created", "a.enabled"));
  log.Clear();
  engine.Step(0.25f);
  EXPECT_THAT(log.lines, ElementsAre("a.firstRun", "a.fixed", "a.frame", "a.late"));
  log.Clear();
  engine.Destroy(obj);
  EXPECT_THAT(log.lines, IsEmpty()) << "destroy is deferred to the end of the frame";
  // The doomed object still gets a complete frame; its last two moments follow the late one.
  engine.Step(0.25f);
  EXPECT_THAT(log.lines, ElementsAre("a.fixed", "a.frame", "a.late", "a.disabled", "a.destroyed"));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButGetsNoOtherMomentUntilEnabled) {
  SceneObject& obj = engine.CreateObject("a");
  // Comes before AddComponent on purpose: on an active object the created moment would run at
  // once.
  obj.SetActive(false);
  auto& rec = obj.AddComponent<Recorder>(&log);
  EXPECT_THAT(log.lines, IsEmpty()) << "an inactive object delays even the created moment";
  // Disabled while the object is still inactive, so activating the object can bring only the
  // created moment.
  rec.SetEnabled(false);
  obj.SetActive(true);
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("a.created"));
  log.Clear();
  rec.SetEnabled(true);
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("a.enabled", "a.firstRun", "a.frame", "a.late"));
  log.Clear();
  // Both switches are reported as they happen, without a step between them. The next frame then
  // has no second firstRun.
  rec.SetEnabled(false);
  rec.SetEnabled(true);
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("a.disabled", "a.enabled", "a.frame", "a.late")) << "first run happens once";
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
  SceneObject& parent = engine.CreateObject("p");
  SceneObject& child = parent.CreateChild("c");
  parent.AddComponent<Recorder>(&log);
  child.AddComponent<Recorder>(&log);
  engine.Step(0.1f);
  log.Clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own flag stays set, which is how reactivating the parent can bring it back without
  // touching the child.
  EXPECT_TRUE(child.ActiveSelf());
  // Parents come before children, both here and when enabling again.
  EXPECT_THAT(log.lines, ElementsAre("p.disabled", "c.disabled"));
  log.Clear();
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, IsEmpty());
  // The enabled moments are checked without a step, so SetActive has to deliver them itself.
  parent.SetActive(true);
  EXPECT_THAT(log.lines, ElementsAre("p.enabled", "c.enabled"));
}

// Its order of 10 puts it after Early, which declares none and so runs with the default.
struct Late : Component {
  static constexpr int kExecutionOrder = 10;
  explicit Late(std::vector<std::string>* out) : out(out) {}
  void OnFrame() override { out->push_back("late-order"); }
  std::vector<std::string>* out;
};
struct Early : Component {
  explicit Early(std::vector<std::string>* out) : out(out) {}
  void OnFrame() override { out->push_back("default-order"); }
  std::vector<std::string>* out;
};

TEST_F(Lifecycle, ExecutionOrderComesBeforeCreationOrder) {
  std::vector<std::string> calls;
  // Late is created first. By creation order alone the result would be reversed.
  engine.CreateObject("x").AddComponent<Late>(&calls);
  engine.CreateObject("y").AddComponent<Early>(&calls);
  engine.Step(0.1f);
  EXPECT_THAT(calls, ElementsAre("default-order", "late-order"));
}

// The kind name is declared so that the log message can be checked for "Thrower.OnFrame".
struct Thrower : Component {
  static constexpr std::string_view kKindName = "Thrower";
  void OnFrame() override { throw std::runtime_error("RandomItem() Error"); }
};

TEST_F(Lifecycle, AThrowingHandlerIsLoggedWithItsObjectAndTheFrameGoesOn) {
  // The throwing component is created before the recorder, so "good.frame" can appear only if the
  // walk went on past the exception.
  engine.CreateObject("bad").AddComponent<Thrower>();
  engine.CreateObject("good").AddComponent<Recorder>(&log);
  engine.Step(0.1f);
  // Must hold before entries[0] is read below.
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_THAT(capture.entries[0].message, ::testing::HasSubstr("RandomItem() Error"));
  EXPECT_THAT(capture.entries[0].message, ::testing::HasSubstr("Thrower.OnFrame"));
  EXPECT_EQ(capture.entries[0].context, "bad");
  EXPECT_THAT(log.lines, ::testing::Contains("good.frame"));
}

// Adds a recorder to a new object during its own frame.
struct Spawner : Component {
  explicit Spawner(MomentLog* log) : log(log) {}
  void OnFrame() override {
    // Without this flag every frame would add another recorder, and the second step's log would
    // hold its moments too.
    if (spawned) return;
    spawned = true;
    GetEngine().CreateObject("spawned").AddComponent<Recorder>(log);
  }
  MomentLog* log;
  bool spawned = false;
};

TEST_F(Lifecycle, ComponentAddedDuringAFrameRunsFirstBeforeItsNextFrame) {
  engine.CreateObject("s").AddComponent<Spawner>(&log);
  engine.Step(0.1f);
  // The new component is created and enabled inside the running frame but gets nothing more from
  // it, not even the late moment.
  EXPECT_THAT(log.lines, ElementsAre("spawned.created", "spawned.enabled"));
  log.Clear();
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("spawned.firstRun", "spawned.frame", "spawned.late"));
}

// Disables another component during the walk; that one must not be called.
struct Disabler : Component {
  void OnFrame() override {
    // An unset or destroyed target reads as none and is left alone.
    if (target) target->SetEnabled(false);
  }
  Ref<Component> target;
};

TEST_F(Lifecycle, ComponentDisabledDuringTheWalkIsSkippedAtOnce) {
  // The disabler is created first so that its frame comes before the victim's.
  auto& disabler = engine.CreateObject("d").AddComponent<Disabler>();
  auto& victim = engine.CreateObject("v").AddComponent<Recorder>(&log);
  disabler.target = &victim;
  engine.Step(0.1f);
  // The victim's firstRun appears although its frame doesn't: first runs are finished before the
  // walk over OnFrame begins. The late moment is skipped as well.
  EXPECT_THAT(log.lines, ElementsAre("v.created", "v.enabled", "v.firstRun", "v.disabled"));
}

// Records its frames as a kind of its own, so that a list holding it beside recorders
// alternates between two kinds' calls; destroys its target at once, or throws, when asked.
struct Interloper : Component {
  static constexpr std::string_view kKindName = "Interloper";
  // Records before it acts, so a frame that destroys or throws still leaves its line. The log
  // pointer starts as null and must be set before the first step.
  void OnFrame() override {
    log->Add(Owner().Name(), "frame");
    // Once the target is destroyed the reference reads as none, so later frames don't destroy it
    // again.
    if (Component* t = target.Get()) GetEngine().DestroyImmediate(*t);
    if (throws) throw std::runtime_error("interloper");
  }
  MomentLog* log = nullptr;
  Ref<Component> target;
  bool throws = false;
};

TEST_F(Lifecycle, AWalkOverMixedKindsKeepsCreationOrderAndSkipsWhatLeftDuringIt) {
  engine.CreateObject("a").AddComponent<Recorder>(&log);
  auto& b = engine.CreateObject("b").AddComponent<Interloper>();
  engine.CreateObject("c").AddComponent<Recorder>(&log);
  auto& d = engine.CreateObject("d").AddComponent<Interloper>();
  auto& doomed = engine.CreateObject("e").AddComponent<Recorder>(&log);
  engine.CreateObject("f").AddComponent<Recorder>(&log);
  auto& g = engine.CreateObject("g").AddComponent<Interloper>();
  // Interlopers take no log when they are added, so it is set here, ahead of the first step.
  b.log = d.log = g.log = &log;
  d.target = &doomed;
  b.throws = true;
  engine.Step(0.1f);
  // Keeps the frame lines of all objects and every moment of "e", leaving out the other objects'
  // created, enabled, firstRun and late lines.
  std::vector<std::string> frames;
  for (const std::string& line : log.lines)
    if (line.ends_with(".frame") || line.starts_with("e.")) frames.push_back(line);
  // b threw before d destroyed e, whose turn then never came; the walk went on past both.
  EXPECT_THAT(frames, ElementsAre("e.created", "e.enabled", "e.firstRun", "a.frame", "b.frame", "c.frame", "d.frame",
                                  "e.disabled", "e.destroyed", "f.frame", "g.frame"));
  log.Clear();
  engine.Step(0.1f);
  // "e" is gone for good, while "b" is still called after throwing. Late lines come only from
  // recorders, because Interloper overrides nothing but OnFrame.
  EXPECT_THAT(log.lines, ElementsAre("a.frame", "b.frame", "c.frame", "d.frame", "f.frame", "g.frame", "a.late",
                                     "c.late", "f.late"));
  // One error for each step, both from "b".
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}


TEST_F(Lifecycle, AThrowOrALeavingInsideARunOfOneKindSkipsOnlyWhatItMust) {
  // Five of one kind are walked in one loop: the second throws, the third destroys the fourth.
  std::vector<Interloper*> run;
  for (const char* name : {"v", "w", "x", "y", "z"}) {
    run.push_back(&engine.CreateObject(name).AddComponent<Interloper>());
    run.back()->log = &log;
  }
  run[1]->throws = true;
  // "x" destroys its direct neighbour "y". The line for "z" then shows that the walk neither calls
  // the removed entry nor jumps over the one behind it.
  run[2]->target = run[3];
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("v.frame", "w.frame", "x.frame", "z.frame"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  log.Clear();
  // The second step gives the same lines: "w" throws again, and the target of "x" now reads as
  // none.
  engine.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("v.frame", "w.frame", "x.frame", "z.frame"));
}
TEST_F(Lifecycle, DestroyedObjectsReadAsNoneAfterTheFrame) {
  SceneObject& obj = engine.CreateObject("a");
  Ref<SceneObject> objRef(&obj);
  // Held as the base type, to show that the component's reference is cleared along with its
  // object's.
  Ref<Component> compRef(&obj.AddComponent<Recorder>(&log));
  engine.Destroy(obj);
  EXPECT_TRUE(objRef) << "still there until the end of the frame";
  EXPECT_TRUE(obj.IsDestroying());
  engine.Step(0.1f);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(objRef.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateOfAComponentRunsItsMomentsAndDetachesIt) {
  SceneObject& obj = engine.CreateObject("a");
  auto& rec = obj.AddComponent<Recorder>(&log);
  log.Clear();
  // Both moments run within the call, with no step needed, and the object itself stays.
  engine.DestroyImmediate(rec);
  EXPECT_THAT(log.lines, ElementsAre("a.disabled", "a.destroyed"));
  EXPECT_EQ(obj.GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachEveryActiveComponent) {
  engine.CreateObject("a").AddComponent<Recorder>(&log);
  SceneObject& off = engine.CreateObject("off");
  off.AddComponent<Recorder>(&log);
  // Deactivated before the log is cleared, so its disabled line doesn't count and any later "off"
  // line would be a failure.
  off.SetActive(false);
  log.Clear();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  // Like pausing, quitting is reported during the call; the test takes no step at all.
  engine.Quit();
  EXPECT_THAT(log.lines, ElementsAre("a.paused", "a.resumed", "a.quit"));
}

struct Follower : Component {
  static constexpr std::string_view kKindName = "Follower";
  Ref<SceneObject> target;
  Ref<Component> other;
  // Each reference field has to be handed to the map here. One left out would keep pointing at the
  // original's objects after a copy.
  void RemapReferences(const ReferenceMap& map) override {
    map.Remap(target);
    map.Remap(other);
  }
};

TEST_F(Lifecycle, InstantiateCopiesTheTreeAndRemapsReferencesInsideIt) {
  SceneObject& original = engine.CreateObject("enemy");
  original.AddTag("Enemy");
  original.SetLayer(5);
  SceneObject& weapon = original.CreateChild("weapon");
  weapon.GetTransform().SetLocalPosition({1, 0, 0});
  auto& follower = original.AddComponent<Follower>();
  SceneObject& outside = engine.CreateObject("outside");
  // One reference points inside the tree to be copied and the other outside it, since the two must
  // be treated differently.
  follower.target = &weapon;
  follower.other = &outside.AddComponent<Recorder>(&log);
  // The second argument replaces the object's name in the log lines.
  weapon.AddComponent<Recorder>(&log, "weaponRec");
  log.Clear();

  SceneObject& copy = engine.Instantiate(original, Vector3{0, 0, 10}, Quaternion::Identity());
  // Only the weapon's recorder lies inside the copied tree, so the one on "outside" adds no lines.
  EXPECT_THAT(log.lines, ElementsAre("weaponRec.created", "weaponRec.enabled")) << "moments run at once";
  ASSERT_EQ(copy.ChildCount(), 1u);
  auto* copied = copy.GetComponent<Follower>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->target.Get(), &copy.Child(0)) << "reference inside the tree goes to the copy";
  EXPECT_EQ(copied->other.Get(), outside.GetComponent<Recorder>()) << "reference outside stays";
  EXPECT_TRUE(copy.HasTag("Enemy"));
  EXPECT_EQ(copy.Layer(), 5);
  // The copy's root is placed at (0, 0, 10) and the weapon keeps its local (1, 0, 0), which
  // together give (1, 0, 10).
  EXPECT_EQ(copy.Child(0).GetTransform().Position(), (Vector3{1, 0, 10}));
  log.Clear();
  engine.Step(0.1f);
  // Contains is used because the recorders of the original and of "outside" write to the same log
  // during this step.
  EXPECT_THAT(log.lines, ::testing::Contains("weaponRec.firstRun"));
}

TEST_F(Lifecycle, ComponentsOfAKindWithoutAFrameMomentAreNotWalked) {
  // Overrides no moment at all, so its mask must be empty.
  struct Idle : Component {};
  for (int i = 0; i < 3; ++i) engine.CreateObject("idle").AddComponent<Idle>();
  EXPECT_EQ(KindOf<Idle>().moments, kMomentNone);
  // The mask covers only the three moments that repeat with the frames. Recorder also reports
  // others, such as created and paused, and those have no bit here.
  EXPECT_EQ(KindOf<Recorder>().moments, kMomentFrame | kMomentFixedStep | kMomentLateFrame);
  engine.Step(0.1f);
}

}  // namespace
}  // namespace yg
