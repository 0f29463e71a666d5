// Operations and signal kinds authored in the reachable folder: vector arguments, a record
// payload, overloads told apart by their argument, and the signal kinds' own names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/battle_node.h"
#include "combat/combat_kinds.h"
#include "combat/direction_checker.h"
#include "foundation/action.h"
#include "foundation/bool_selection.h"
#include "foundation/foundation_kinds.h"
#include "foundation/int_record_variable.h"
#include "levels/levels_kinds.h"
#include "levels/path_movement.h"
#include "platform/animation.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/reflect.h"
#include "platform/render.h"
#include "runmap/runmap_kinds.h"

namespace yg {
namespace {

// Gives each test a fresh engine with the authored content loaded and the scene Reach running. A
// test fails in setup if the content does not load without messages.
struct ReachableContent : ::testing::Test {
  ReachableContent() {
    // The kinds are registered in the constructor, before SetUp loads content that refers to them
    // by name.
    RegisterFoundationKinds(engine.Types());
    RegisterRunmapKinds(engine.Types());
    RegisterLevelsKinds(engine.Types());
    RegisterCombatKinds(engine.Types());
  }
  // The loading sits here and not in the constructor because ASSERT macros return from the
  // function, which a constructor does not allow. Messages are joined first so that a failure
  // shows them all.
  void SetUp() override {
    ContentLoader loader(engine);
    std::string messages;
    for (const auto& e : loader.LoadFolder(YG_SOURCE_DIR "/tests/content/reachable")) messages += Format(e) + "\n";
    ASSERT_EQ(messages, "");
    engine.Scenes().LoadScene("Reach");
    engine.Step(0.25f);
  }
  SceneObject& Find(const char* path) {
    SceneObject* o = engine.Scenes().ActiveScene()->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  Engine engine;
  CaptureSink capture;
  // Declared after the engine and the capture, so it is destroyed before both and detaches while
  // they still exist.
  ScopedSink sink{engine.Log(), capture};
};

// A single Act on Pad sets off all the wired calls, and each check reads the effect of one of them
// on a different object.
TEST_F(ReachableContent, WiredVectorBoolObjectAndRecordArgumentsReachTheirOperations) {
  BattleNode& spot = *Find("Pad/Spot").GetComponent<BattleNode>();
  Find("Pad").GetComponent<Action>()->Act();

  EXPECT_TRUE(Find("Pad/Reader").GetComponent<Animator>()->IsTriggerSet("SwipedRight"))
      << "Check([1, 0]) matched Right, whose entry reached OnDirection as a record";
  EXPECT_NEAR(Find("Pad/Arrow").GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f) << "Rotate([0, 1])";
  MaterialPropertyBlock block;
  Find("Pad/Shadow").GetComponent<Renderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetVector("_ShadowCenter"), Vector4(1, 2, 3, 0)) << "SetProperty([1, 2, 3])";
  EXPECT_TRUE(spot.Occupied()) << "SetOccupied(true)";
  EXPECT_EQ(spot.CurrentEnnemy(), nullptr);

  // The listener is added after the first Act, so the count covers the leaving below: one for
  // Leave, where no enemy stood, and one for the enemy placed afterwards.
  int left = 0;
  spot.OnLeft.AddListener([&] { ++left; });
  Find("Pad/Leave").GetComponent<Action>()->Act();
  EXPECT_FALSE(spot.Occupied()) << "Left(null): no enemy stood there, none left";
  EXPECT_EQ(left, 1);

  // OnOccupied passes its enemy to Left(object): the enemy leaves at once.
  SceneObject& enemy = Find("Pad/Arrow");
  // A pointer argument picks the object overload over the bool one. The wired OnOccupied runs
  // inside this call, so the node is already free again when it returns.
  spot.SetOccupied(&enemy);
  EXPECT_FALSE(spot.Occupied());
  EXPECT_EQ(left, 2);

  // The scene change asked for by the content is seen after this step, so everything that uses
  // objects under Pad has to come before it.
  engine.Step(0.25f);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Other") << "LoadSceneFromIndex";
  // Nothing was logged at any point, so no wired call reported a problem on the way.
  EXPECT_EQ(capture.entries.size(), 0u);
}

// Reads the assets as loaded, without acting on them, so these are the values written in the
// content.
TEST_F(ReachableContent, SelectionAndRecordFieldsAreAuthored) {
  const auto& weapons = *engine.Assets().Find<BoolSelection>("Weapons");
  EXPECT_TRUE(weapons.selected);
  const auto& record = *engine.Assets().Find<IntRecordVariable>("GoldRecord");
  EXPECT_EQ(record.initialValue, 4);
  EXPECT_EQ(record.delta, 6);
  EXPECT_FALSE(record.recording);
}

// Looks each signal field up through its owning kind and compares the name of its type.
// PathMovementEvent is asked of its codec directly, without going through a field.
TEST_F(ReachableContent, SignalKindsGoByTheirOwnNames) {
  const TypeRegistry& types = engine.Types();
  struct Case {
    const char* kind;
    const char* field;
    const char* type;
  } cases[] = {
      {"MapCreator", "OnMapGenerated", "MapEvent"},
      {"PathNode", "OnExit", "PathNodeEvent"},
      {"DirectionChecker.Direction", "onDirection", "DirectionEntrySignal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const KindDesc* kind = types.Find(std::string_view(c.kind));
    ASSERT_NE(kind, nullptr);
    const FieldDesc* field = kind->FindField(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->typeName, c.type);
  }
  EXPECT_EQ(Codec<PathMovementEvent>::TypeName(types), "PathMovementEvent");
}

}  // namespace
}  // namespace yg
