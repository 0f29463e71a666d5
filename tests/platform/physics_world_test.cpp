/*
 * Places colliders in an Engine and compares contact messages, contact counts and ray or capsule
 * hits with results worked out by hand or by brute force. In the contact tests, ContactLog
 * components append to one log that Frame clears before it steps, so a Frame returns that step's
 * messages alone, and their order is checked too. The query tests ask the PhysicsWorld directly,
 * without stepping first. The broadphase tests scatter seeded balls and hold the engine's answers
 * against a check of every pair or a full list of hits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/random.h"

#include <algorithm>

namespace yg {
namespace {

// Records the contact moments its object hears as "kind other".
struct ContactLog : Component {
  static constexpr std::string_view kKindName = "ContactLog";
  std::vector<std::string>* out = nullptr;
  // The listener's own name comes first, then the moment, then the other collider, as in "A
  // trigger+ B". `out` has to be set before the first contact arrives.
  void Add(const char* what, const Collider& other) { out->push_back(Owner().Name() + " " + what + " " + other.Name()); }
  void OnTriggerEnter(Collider& other) override { Add("trigger+", other); }
  void OnTriggerExit(Collider& other) override { Add("trigger-", other); }
  void OnCollisionEnter(const Collision& c) override { Add("collision+", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Add("collision-", *c.collider); }
};

// An engine and the one log that its spheres write to. Messages of several objects land in the
// same list, which lets a test check who hears a contact first.
struct PhysicsFixture : ::testing::Test {
  SceneObject& Sphere(const std::string& name, Vector3 at, bool trigger, float radius = 0.5f) {
    SceneObject& o = engine.CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& s = o.AddComponent<SphereCollider>();
    s.radius = radius;
    s.isTrigger = trigger;
    // Added after the collider on purpose: when the object is deactivated, the collider ends its
    // contacts while this component can still hear them.
    o.AddComponent<ContactLog>().out = &log;
    return o;
  }
  std::vector<std::string> Frame() {
    // Cleared before the step, so messages raised between frames are dropped; a test that wants
    // those reads `log` itself.
    log.clear();
    engine.Step(0.25f);
    return log;
  }
  Engine engine;
  std::vector<std::string> log;
};

using Contacts = PhysicsFixture;
using V = std::vector<std::string>;

TEST_F(Contacts, TriggerEntersOnceStaysSilentAndExitsWhenApart) {
  SceneObject& a = Sphere("A", {0, 0, 0}, true);
  // Two radii of 0.5 reach 1.0 and the centres are 0.8 apart, so the spheres overlap. One trigger
  // in the pair is enough for both sides to get trigger messages.
  Sphere("B", {0.8f, 0, 0}, false);
  EXPECT_EQ(Frame(), (V{"A trigger+ B", "B trigger+ A"}));
  EXPECT_EQ(Frame(), V{});
  a.GetTransform().SetPosition({5, 0, 0});
  EXPECT_EQ(Frame(), (V{"A trigger- B", "B trigger- A"}));
  EXPECT_EQ(Frame(), V{});
}

TEST_F(Contacts, SolidPairsCollideOnlyWithABody) {
  Sphere("A", {0, 0, 0}, false);
  SceneObject& b = Sphere("B", {0.8f, 0, 0}, false);
  EXPECT_EQ(Frame(), V{});
  // The spheres already overlap; gaining a body turns the silent pair into a collision at the next
  // step, without any movement.
  b.AddComponent<Rigidbody>();
  EXPECT_EQ(Frame(), (V{"A collision+ B", "B collision+ A"}));
  b.GetTransform().SetPosition({0, 3, 0});
  EXPECT_EQ(Frame(), (V{"A collision- B", "B collision- A"}));
}

TEST_F(Contacts, DisablingDeactivatingOrDestroyingWhileTouchingRaisesExitAtOnce) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    // Pairs sit 10 apart and carry the round's number, so what is left of an earlier round neither
    // touches nor is mistaken for this one.
    SceneObject& a = Sphere("A" + std::to_string(how), {10.0f * how, 0, 0}, true);
    Sphere("B" + std::to_string(how), {10.0f * how + 0.5f, 0, 0}, false);
    Frame();
    // Drops the enter messages. What the log holds after the next calls was raised by them
    // directly, since no step runs in between.
    log.clear();
    if (how == 0) a.GetComponent<SphereCollider>()->SetEnabled(false);
    if (how == 1) a.SetActive(false);
    if (how == 2) engine.DestroyImmediate(a);
    const std::string n = std::to_string(how);
    // The collider is the object's first component: it ends its contacts before the log is disabled.
    EXPECT_EQ(log, (V{"A" + n + " trigger- B" + n, "B" + n + " trigger- A" + n}));
    // The exit was already told, so the next step must not repeat it.
    EXPECT_EQ(Frame(), V{});
  }
}

TEST_F(Contacts, BodyObjectHearsItsChildColliderAndSameBodyNeverTouches) {
  SceneObject& root = engine.CreateObject("Body");
  root.AddComponent<Rigidbody>();
  root.AddComponent<ContactLog>().out = &log;
  // Blade and Hilt overlap at the body's origin, yet no message between them is expected because
  // they share one body.
  auto& child = root.CreateChild("Blade");
  child.AddComponent<BoxCollider>().isTrigger = true;
  child.AddComponent<ContactLog>().out = &log;
  auto& other = root.CreateChild("Hilt");
  other.AddComponent<SphereCollider>();
  Sphere("Target", {0.9f, 0, 0}, false);
  // Body has no collider of its own and hears the contacts of both children. Hilt has no log, so
  // its contact shows through Body and Target, and Target is given the child collider's name, not
  // the body's.
  EXPECT_EQ(Frame(), (V{"Blade trigger+ Target", "Body trigger+ Target", "Target trigger+ Blade", "Body collision+ Target",
                     "Target collision+ Hilt"}));
}

TEST_F(Contacts, LayerMatrixKeepsLayersApart) {
  SceneObject& a = Sphere("A", {0, 0, 0}, true);
  SceneObject& b = Sphere("B", {0.5f, 0, 0}, true);
  a.SetLayer(3);
  b.SetLayer(5);
  // Switched off as (5, 3) and on again as (3, 5): the order of the two layers must not matter.
  engine.Physics().SetLayerCollision(5, 3, false);
  EXPECT_EQ(Frame(), V{});
  engine.Physics().SetLayerCollision(3, 5, true);
  EXPECT_EQ(Frame().size(), 2u);
}

TEST(ColliderShapes, OverlapsFollowTheShapesNotTheirBounds) {
  Engine engine;
  SceneObject& box = engine.CreateObject("Box");
  box.AddComponent<BoxCollider>().isTrigger = true;
  // Turned by 45 degrees, the unit box reaches 0.707 along x and y but only 0.5 towards the
  // diagonal, which leaves empty corners in its bounds.
  box.GetTransform().SetRotation(Quaternion::Euler(0, 0, 45));
  SceneObject& capsule = engine.CreateObject("Capsule");
  capsule.AddComponent<CapsuleCollider>().radius = 0.25f;
  capsule.GetTransform().SetPosition({0.95f, 0.95f, 0});  // in the rotated box's bounds, outside the box
  engine.Step(0.25f);
  EXPECT_EQ(engine.Physics().ContactCount(), 0u);
  // The capsule's core now runs from y = -0.15 to 1.35 at x = 0.6. At y = 0 it is inside the box,
  // whose corner lies at x = 0.707.
  capsule.GetTransform().SetPosition({0.6f, 0.6f, 0});
  engine.Step(0.25f);
  EXPECT_EQ(engine.Physics().ContactCount(), 1u);

  auto* c = capsule.GetComponent<CapsuleCollider>();
  capsule.GetTransform().SetPosition({0, 0, 0});
  // With height 2 and radius 0.25 the core segment ends at y = 0.75 and -0.75. A point to the side
  // maps to the wall at 0.25, a point above to the tip at 0.75 + 0.25 = 1.
  EXPECT_TRUE(Vector3::Approximately(c->ClosestPoint({3, 0, 0}), {0.25f, 0, 0}));
  EXPECT_TRUE(Vector3::Approximately(c->ClosestPoint({0, 5, 0}), {0, 1, 0}));
  const Bounds b = c->GetBounds();
  EXPECT_TRUE(Vector3::Approximately(b.extents, {0.25f, 1, 0.25f}));
}

struct Queries : PhysicsFixture {};

TEST_F(Queries, RaycastFindsNearestWithMasksAndTriggerSetting) {
  SceneObject& near = Sphere("Near", {0, 0, 5}, true);
  Sphere("Far", {0, 0, 10}, false).SetLayer(2);
  Sphere("Behind", {0, 0, -5}, false);
  RaycastHit hit;
  // The direction has length 2, yet the distance below is 5 - 0.5 = 4.5: distances are in world
  // units, not multiples of the direction.
  const Ray ray{{0, 0, 0}, {0, 0, 2}};
  PhysicsWorld& w = engine.Physics();
  ASSERT_TRUE(w.Raycast(ray, hit));
  EXPECT_EQ(hit.collider->Name(), "Near");
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}));
  ASSERT_TRUE(w.Raycast(ray, hit, 100, kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->Name(), "Far");
  // Changes what a query does when it names no trigger setting; an explicit Collide still finds
  // the trigger.
  w.queriesHitTriggers = false;
  ASSERT_TRUE(w.Raycast(ray, hit));
  EXPECT_EQ(hit.collider->Name(), "Far");
  EXPECT_TRUE(w.Raycast(ray, hit, 100, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->Name(), "Near");
  // Near passes this mask but is a trigger, and triggers are ignored here.
  EXPECT_FALSE(w.Raycast(ray, hit, 100, 1 << 0, QueryTriggerInteraction::Ignore));  // Far is on layer 2
  EXPECT_FALSE(w.Raycast(ray, hit, 4.0f, kAllLayers, QueryTriggerInteraction::Collide));  // too short
  near.GetTransform().SetPosition({0, 0, 0});                                           // origin inside: not hit
  EXPECT_TRUE(w.Raycast(ray, hit, 100, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->Name(), "Far");

  RaycastHit hits[4];
  // Starting at z = -20, the ray meets Behind, Near (now at the origin) and Far.
  EXPECT_EQ(w.RaycastNonAlloc({{0, 0, -20}, {0, 0, 1}}, hits, 100, kAllLayers, QueryTriggerInteraction::Collide), 3);
  // Two solid spheres are on the ray, but the count stops at the size of the buffer.
  EXPECT_EQ(w.RaycastNonAlloc({{0, 0, -20}, {0, 0, 1}}, std::span(hits, 1)), 1);
}

TEST_F(Queries, RaycastHitsOrientedBoxesAndCapsulesWithTheirBody) {
  SceneObject& body = engine.CreateObject("Body");
  body.AddComponent<Rigidbody>();
  SceneObject& box = body.CreateChild("Box");
  box.GetTransform().SetPosition({5, 0, 0});
  box.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
  box.AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(engine.Physics().Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
  // The box turns an edge towards the ray, so the hit comes half a diagonal before the centre: 5 -
  // 0.707 = 4.293.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-4f);
  // The collider sits on the child, and the hit reports the body of its parent.
  EXPECT_EQ(hit.rigidbody, body.GetComponent<Rigidbody>());

  SceneObject& capsule = engine.CreateObject("Capsule");
  capsule.GetTransform().SetPosition({0, 0, 5});
  capsule.AddComponent<CapsuleCollider>();  // radius 0.5, height 2 along Y
  ASSERT_TRUE(engine.Physics().Raycast({{0, 0.8f, 0}, {0, 0, 1}}, hit));
  // The upper cap is centred at y = 0.5, so the ray passes 0.3 above it. The cap is sqrt(0.25 -
  // 0.09) = 0.4 deep there, which gives 4.6.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.25f - 0.09f), 1e-4f);
  ASSERT_TRUE(engine.Physics().Raycast({{0, 5, 5}, {0, -1, 0}}, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  // The box hit earlier left a body in `hit`; a collider without one must reset it to null.
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(Queries, CapsuleCastSweepsToTheFirstContact) {
  Sphere("Wall", {0, 0, 10}, false, 1);
  Sphere("Side", {3, 0, 5}, false, 0.5f);
  RaycastHit hit;
  PhysicsWorld& w = engine.Physics();
  ASSERT_TRUE(w.CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->Name(), "Wall");
  // The sweep stops when the surfaces meet: 10 - 1 - 0.5 = 8.5. Side is 3 off the path and the
  // radii add up to 1, so it is passed by.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
  EXPECT_TRUE(Vector3::Approximately(hit.point, {0, 0, 9}, 1e-3f));
  EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}, 1e-3f));
  EXPECT_FALSE(w.CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, {0, 0, 1}, hit, 8.0f));
  RaycastHit hits[4];
  // 2.6 + 0.5 = 3.1 is more than the 3 units to Side, so the wider capsule touches both spheres.
  EXPECT_EQ(w.CapsuleCastNonAlloc({0, -1, 0}, {0, 1, 0}, 2.6f, {0, 0, 1}, hits), 2);
  // Overlapping at the start: distance 0, against the direction.
  ASSERT_TRUE(w.CapsuleCast({0, 0, 9.5f}, {0, 0, 9.6f}, 0.1f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.distance, 0);
  EXPECT_TRUE(Vector3::Approximately(hit.normal, {-1, 0, 0}));
}

}  // namespace
}  // namespace yg

namespace yg {
namespace {

// A field of trigger balls of many sizes with two walls crossing at the origin, each wall
// spanning more cells than the grid takes.
struct BallField {
  // The radius is kept beside the object so that Expected can work without asking the collider.
  struct Ball {
    SceneObject* object;
    float radius;
  };
  BallField(Engine& engine, int seed, float spread = 20.0f) {
    // The fixed step equals the 0.25 s the tests pass to Step, so physics time and frame time
    // advance together.
    engine.GetTime().fixedDeltaTime = 0.25f;
    draws.Seed(seed);
    for (int i = 0; i < 300; ++i) {
      SceneObject& o = engine.CreateObject("ball");
      // Draws inside braces are evaluated from left to right, so a seed gives the same order of
      // draws with every compiler.
      o.GetTransform().SetPosition({draws.Range(-spread, spread), draws.Range(-1.0f, 1.0f), draws.Range(-spread, spread)});
      auto& sphere = o.AddComponent<SphereCollider>();
      sphere.isTrigger = true;
      // Every 50th ball may be as large as 6, the others at most 1.2, so the grid has to cope with
      // very uneven sizes.
      sphere.radius = draws.Range(0.1f, i % 50 == 0 ? 6.0f : 1.2f);
      balls.push_back({&o, sphere.radius});
    }
    SceneObject& wall = engine.CreateObject("wall");
    // The scale stretches the unit box to x from -200 to 200; Expected repeats these limits, so
    // change both together.
    wall.GetTransform().SetLocalScale({400, 1, 1});
    wall.AddComponent<BoxCollider>().isTrigger = true;
    SceneObject& cross = engine.CreateObject("cross");
    cross.GetTransform().SetLocalScale({1, 1, 400});
    cross.AddComponent<BoxCollider>().isTrigger = true;
  }
  // The contacts a test of every pair finds.
  size_t Expected() const {
    size_t expected = 1;  // the walls meet
    for (size_t i = 0; i < balls.size(); ++i) {
      const Vector3 c = balls[i].object->GetTransform().Position();
      // Starts at i + 1 so each pair counts once. Touching exactly counts as a contact, hence <=.
      for (size_t j = i + 1; j < balls.size(); ++j)
        if (Vector3::Distance(c, balls[j].object->GetTransform().Position()) <= balls[i].radius + balls[j].radius) ++expected;
      // Clamping the centre to the box gives the box's nearest point. For a centre of (3, 0.9, 2)
      // that is (3, 0.5, 0.5), about 1.55 away, so a ball of radius 1.6 touches the wall. This
      // holds while the walls are neither moved nor turned.
      const Vector3 onWall{std::clamp(c.x, -200.0f, 200.0f), std::clamp(c.y, -0.5f, 0.5f), std::clamp(c.z, -0.5f, 0.5f)};
      const Vector3 onCross{std::clamp(c.x, -0.5f, 0.5f), std::clamp(c.y, -0.5f, 0.5f), std::clamp(c.z, -200.0f, 200.0f)};
      if (Vector3::Distance(onWall, c) <= balls[i].radius) ++expected;
      if (Vector3::Distance(onCross, c) <= balls[i].radius) ++expected;
    }
    return expected;
  }
  // Every ball moves by up to `by` on x and z (some stay in their cells, some cross).
  void Shake(float by) {
    for (Ball& b : balls) b.object->GetTransform().Translate({draws.Range(-by, by), 0, draws.Range(-by, by)});
  }
  Random draws;
  std::vector<Ball> balls;
};

// The broadphase must find exactly the pairs a test of every pair finds, however the
// colliders are spread and sized, step after step as they move a little or a lot.
TEST(Broadphase, FindsTheSamePairsAsTestingEveryPair) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Engine engine;
    BallField field(engine, seed);
    engine.Step(0.25f);
    EXPECT_EQ(engine.Physics().ContactCount(), field.Expected());
    // The moves add up: each round starts from where the last one left the balls, so contacts kept
    // from earlier steps are tested as well as new ones.
    for (const float by : {0.01f, 0.01f, 0.3f, 3.0f}) {
      field.Shake(by);
      engine.Step(0.25f);
      EXPECT_EQ(engine.Physics().ContactCount(), field.Expected()) << "after moves of up to " << by;
    }
  }
}

// A ray walks the grid's cells, yet finds what a look at every collider finds: the nearest hit
// (of hits at the same distance, the last collider), or none.
TEST(Broadphase, RaysThroughTheGridFindWhatEveryColliderFinds) {
  struct Field {
    const char* name;
    float spread;  // a wide spread leaves the grid too sparse to walk
  };
  for (const Field f : {Field{"dense", 20.0f}, Field{"sparse", 4000.0f}}) {
    SCOPED_TRACE(f.name);
    Engine engine;
    BallField field(engine, 7, f.spread);
    engine.Step(0.25f);
    PhysicsWorld& world = engine.Physics();
    Random draws;
    draws.Seed(11);
    // More room than the field's 302 colliders need. A full buffer could hide a nearer hit, which
    // the assert on `n` rules out.
    std::vector<RaycastHit> all(400);
    for (int i = 0; i < 3000; ++i) {
      if (i == 1500) {
        field.Shake(2.0f);  // moved since the last step: the grid follows
      }
      Ray ray;
      // Origins reach half as far again as the balls, so some rays start outside the field.
      const float reach = f.spread * 1.5f;
      ray.origin = {draws.Range(-reach, reach), draws.Range(-3.0f, 3.0f), draws.Range(-reach, reach)};
      switch (i % 4) {
        case 0: ray.direction = {draws.Range(-1.0f, 1.0f), draws.Range(-0.2f, 0.2f), draws.Range(-1.0f, 1.0f)}; break;
        case 1: ray.direction = {0, -1, 0}; ray.origin.y = 20; break;  // straight down, as the game's camera looks
        // i % 8 is 2 or 6 here, which alternates between rays along +X and -Z, exactly parallel to
        // the axes.
        case 2: ray.direction = i % 8 == 2 ? Vector3{1, 0, 0} : Vector3{0, 0, -1}; break;
        default: ray.direction = {draws.Range(-1.0f, 1.0f), 0, draws.Range(-1.0f, 1.0f)}; break;
      }
      // A cycle of 3 against the 4 kinds of direction gives each kind both limited and unlimited
      // rays.
      const float maxDistance = i % 3 == 0 ? draws.Range(0.0f, 30.0f) : PhysicsWorld::kInfinity;
      const int n = world.RaycastNonAlloc(ray, all, maxDistance);
      ASSERT_LT(n, static_cast<int>(all.size()));
      const RaycastHit* nearest = nullptr;
      for (int k = 0; k < n; ++k)
        if (!nearest || all[k].distance <= nearest->distance) nearest = &all[k];
      RaycastHit hit;
      const bool found = world.Raycast(ray, hit, maxDistance);
      ASSERT_EQ(found, nearest != nullptr) << "ray " << i;
      if (found) {
        EXPECT_EQ(hit.collider, nearest->collider) << "ray " << i;
        // Compared exactly, not within a tolerance: both queries must arrive at the same number.
        EXPECT_EQ(hit.distance, nearest->distance) << "ray " << i;
      }
    }
  }
}

}  // namespace
}  // namespace yg

namespace yg {
namespace {

// Nearest first; ties keep the query's order (the same in every build, unlike std::sort's).
TEST(SortByDistance, NearestFirstAndTiesInTheOrderGiven) {
  std::array<RaycastHit, 5> hits{};
  // Indices 1 and 3 tie at distance 1 and must keep that order. Index 4 is the nearest of all, so
  // it would move to the front if the count were ignored.
  const float distances[] = {3, 1, 2, 1, 0.5f};
  for (size_t i = 0; i < hits.size(); ++i) {
    hits[i].distance = distances[i];
    hits[i].point = Vector3(static_cast<float>(i), 0, 0);  // which hit it was
  }
  SortByDistance(hits.data(), 4);  // the fifth is past the count
  std::vector<float> order;
  for (const RaycastHit& h : hits) order.push_back(h.point.x);
  EXPECT_THAT(order, ::testing::ElementsAre(1, 3, 2, 0, 4));
}

}  // namespace
}  // namespace yg
