/*
 * Exercises the scene object model through its public calls: handles, the parent and child tree,
 * component lookup, tags, layers and transforms. Each hierarchy or transform test builds its own
 * Engine, grows a small tree from CreateObject and CreateChild, changes it and reads the outcome
 * back, so no state passes between tests. The order of changes and reads inside a test matters,
 * because some checks look at answers kept from an earlier read. Refused calls are observed
 * through a log sink that counts errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

TEST(Handles, ReadAsNoneOnceTheObjectIsGoneAndOutliveIt) {
  // Declared outside the inner block so that it is still there after the object's destructor has
  // run.
  Ref<Object> copy;
  {
    DataAsset object("thing");
    Ref<Object> ref(&object);
    copy = ref;
    EXPECT_EQ(copy->Name(), "thing");
  }
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.Get(), nullptr);
  Ref<Object> moved = std::move(copy);
  EXPECT_FALSE(moved);
}

struct Marker : Component {};
struct Other : Component {};

TEST(Hierarchy, ComponentLookupsFollowHierarchyOrderAndActivity) {
  Engine engine;
  SceneObject& root = engine.CreateObject("root");
  SceneObject& a = root.CreateChild("a");
  SceneObject& b = root.CreateChild("b");
  SceneObject& a1 = a.CreateChild("a1");
  // The tree is root with children a and b, and a1 under a. Depth first visits a1 before b
  // although b is nearer to root.
  auto& inA1 = a1.AddComponent<Marker>();
  auto& inB = b.AddComponent<Marker>();
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &inA1) << "depth first, children in order";
  a.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &inB) << "inactive descendants are skipped";
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &inA1);
  std::vector<Marker*> all;
  root.GetComponentsInChildren(all, true);
  EXPECT_THAT(all, ElementsAre(&inA1, &inB));
  auto& onRoot = root.AddComponent<Marker>();
  // a has been inactive since the lookups above, so a1 is too: the upward search still answers
  // from it.
  EXPECT_EQ(a1.GetComponentInParent<Marker>(), &inA1) << "nearest first, itself included";
  EXPECT_EQ(a.GetComponentInParent<Marker>(), &onRoot);
  EXPECT_EQ(a.GetComponentInParent<Other>(), nullptr);
}

// A component that is also an interface at a non-zero offset from its Component part.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
struct TaggedMarker : Marker, Tagged {};

TEST(Hierarchy, LookupsByBaseOrInterfaceGiveTheSameAnswerEveryTime) {
  Engine engine;
  SceneObject& object = engine.CreateObject("o");
  object.AddComponent<Other>();
  auto& tagged = object.AddComponent<TaggedMarker>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);  // the second round answers from what the kinds remember
    // Tagged is the second base, so the cast moves the address. A lookup that handed back the
    // component's address unadjusted would fail here and misread tag below.
    EXPECT_EQ(object.GetComponent<Tagged>(), static_cast<Tagged*>(&tagged));
    EXPECT_EQ(object.GetComponent<Tagged>()->tag, 7);
    EXPECT_EQ(object.GetComponent<Marker>(), &tagged);
    EXPECT_EQ(object.GetComponent<TaggedMarker>(), &tagged);
    EXPECT_NE(object.GetComponent<Other>(), nullptr);
    // An object without components must still answer null after the same lookup has succeeded on
    // another object.
    EXPECT_EQ(engine.CreateObject("p").GetComponent<Tagged>(), nullptr);
  }
  SceneObject& copy = engine.Instantiate(object);
  EXPECT_EQ(copy.GetComponent<Tagged>(), static_cast<Tagged*>(copy.GetComponent<TaggedMarker>()));
}

TEST(Hierarchy, SiblingIndexAndReparenting) {
  Engine engine;
  SceneObject& root = engine.CreateObject("root");
  SceneObject& a = root.CreateChild("a");
  SceneObject& b = root.CreateChild("b");
  SceneObject& c = root.CreateChild("c");
  // The order becomes c, a, b, which pushes a from index 0 to 1.
  c.SetSiblingIndex(0);
  EXPECT_EQ(&root.Child(0), &c);
  EXPECT_EQ(a.SiblingIndex(), 1);
  b.SetParent(&a);
  EXPECT_EQ(root.ChildCount(), 2u);
  EXPECT_EQ(b.Parent(), &a);
  b.SetParent(nullptr);
  EXPECT_EQ(b.Parent(), nullptr);
  EXPECT_EQ(b.GetScene(), root.GetScene());
  // The sink is declared after the capture it writes to, so it is destroyed first.
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  // a is still a child of root, so this would close a loop. The refusal leaves root where it was
  // and logs one error.
  root.SetParent(&a);
  EXPECT_EQ(root.Parent(), nullptr) << "a cycle is refused";
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(Hierarchy, TagsAndLayers) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  SceneObject& obj = engine.CreateObject("o");
  obj.AddTag("Enemy");
  obj.AddTag("Enemy");
  EXPECT_THAT(obj.Tags(), ElementsAre("Enemy"));
  obj.RemoveTag("Enemy");
  EXPECT_FALSE(obj.HasTag("Enemy"));
  // 31 is the highest layer accepted. The two calls after it are refused with one error each and
  // leave the layer as it was.
  obj.SetLayer(31);
  obj.SetLayer(32);
  obj.SetLayer(-1);
  EXPECT_EQ(obj.Layer(), 31);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(TransformTest, WorldPlacementFollowsTheParent) {
  Engine engine;
  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& child = parent.CreateChild("child");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  // Scale comes first, then rotation, then translation: (0,0,1) doubles to (0,0,2), the yaw of 90
  // turns it to (2,0,0), and the parent's 10 makes x 12.
  child.GetTransform().SetLocalPosition({0, 0, 1});
  const Vector3 world = child.GetTransform().Position();
  EXPECT_NEAR(world.x, 12, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  const Vector3 forward = child.GetTransform().Forward();
  EXPECT_NEAR(forward.x, 1, 1e-5) << "forward turned right by the parent's yaw";

  // Keeping the world placement rewrites the local one: with no parent, local x becomes 12 and
  // local scale 2.
  child.SetParent(nullptr, /*worldPositionStays=*/true);
  EXPECT_NEAR(child.GetTransform().Position().x, 12, 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalScale().x, 2, 1e-5);
  child.SetParent(&parent, /*worldPositionStays=*/false);
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, 12, 1e-4) << "local placement kept";
}

// World placements are kept between reads: each change below must be seen by a read made
// after it, however deep, however often, and across a change of parent.
TEST(TransformTest, KeptWorldPlacementsFollowEveryLaterChange) {
  Engine engine;
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  SceneObject& child = a.CreateChild("child");
  SceneObject& grandchild = child.CreateChild("grandchild");
  grandchild.GetTransform().SetLocalPosition({0, 0, 1});
  // This read comes before the changes so that there is a kept placement that could go stale.
  EXPECT_NEAR(grandchild.GetTransform().Position().z, 1, 1e-5);
  a.GetTransform().SetLocalPosition({5, 0, 0});
  a.GetTransform().SetLocalPosition({7, 0, 0});  // a second change before a read
  EXPECT_NEAR(grandchild.GetTransform().Position().x, 7, 1e-5);
  child.GetTransform().SetLocalScale({3, 3, 3});
  EXPECT_NEAR(grandchild.GetTransform().Position().z, 3, 1e-5);
  EXPECT_NEAR(grandchild.GetTransform().LossyScale().x, 3, 1e-5);
  // The grandchild's offset of (0,0,3) turns to (3,0,0), and a's x of 7 makes 10.
  a.GetTransform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(grandchild.GetTransform().Position().x, 10, 1e-4) << "the ancestor's turn is seen";
  // b is moved and read before it becomes a parent, so nothing about b changes afterwards: the
  // reparenting itself must make the grandchild's kept placement stale.
  b.GetTransform().SetLocalPosition({0, 100, 0});
  (void)b.GetTransform().Position();
  child.SetParent(&b, /*worldPositionStays=*/false);
  EXPECT_NEAR(grandchild.GetTransform().Position().y, 100, 1e-4) << "the new parent's placement is seen";
  EXPECT_NEAR(grandchild.GetTransform().Position().z, 3, 1e-4);
  child.SetParent(nullptr, /*worldPositionStays=*/false);
  EXPECT_NEAR(grandchild.GetTransform().Position().y, 0, 1e-5) << "a root's world placement is its own";
}

TEST(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
  Engine engine;
  Transform& t = engine.CreateObject("o").GetTransform();
  t.SetPosition({1, 0, 1});
  // The target lies straight along negative Z, so the turn is a half circle about Y: right flips
  // to negative X while up stays.
  t.LookAt({1, 0, -5});
  EXPECT_NEAR(t.Forward().z, -1, 1e-5);
  EXPECT_NEAR(t.Up().y, 1, 1e-5);
  EXPECT_NEAR(t.Right().x, -1, 1e-5);
}

}  // namespace
}  // namespace yg
