/*
 * Covers a throw from aiming to the icons that show what is left. The factory creates a projectile
 * and sets its damage from the target distance, the thrower turns a shared event into a throw, the
 * raycasts find what to aim at, and the UI colours its icons from a shared count. The parts meet
 * through shared values and events held by the engine's assets, so tests drive them by setting a
 * value or raising an event. Raycast results need an engine step, while AutoAim and the value
 * listeners act at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/damager.h"
#include "combat/raycast.h"
#include "combat/raycast_auto_aim.h"
#include "combat/shuriken_factory.h"
#include "combat/shuriken_ui.h"
#include "combat/thrower.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/reactive.h"
#include "platform/ui.h"

namespace yg {
namespace {

// A factory with base damage 7, distance threshold 5 and two blueprints, spawning at the hand. The
// pointers refer to objects the engine holds, so they are valid only as long as engine is.
struct Throwing : ::testing::Test {
  Throwing() {
    auto star = engine.CreateDetached("Star");
    star->AddComponent<SphereCollider>().isTrigger = true;
    star->AddComponent<Damager>();
    first = &engine.Assets().Create<Template>("Star");
    first->SetRoot(std::move(star));
    second = &engine.Assets().Create<Template>("Plain");
    // Has no Damager, so a throw that picked this blueprint would make ThrowAt return -1.
    second->SetRoot(engine.CreateDetached("Plain"));
    base = &engine.Assets().Create<SharedValue<int>>("BaseDamage");
    base->SetValue(7);
    distance = &engine.Assets().Create<SharedValue<float>>("Distance");
    SceneObject& hand = engine.CreateObject("Hand");
    hand.GetTransform().SetPosition({1, 2, 3});
    factory = &engine.CreateObject("Thrower").AddComponent<ShurikenFactory>();
    factory->blueprints = {first, second};
    factory->spawnTarget = &hand;
    // Random is set on purpose against the expected outcome: the test wants the first blueprint
    // each time regardless.
    factory->spawnSelection = Factory<Template>::SpawnSelection::Random;
    factory->maxInstances = 100;
    factory->shurikenBaseDamage = base;
    factory->targetDistance = distance;
    factory->distanceThreshold = 5;
  }
  // Sets the distance before spawning, as damage is decided for the new projectile; -1 stands for
  // no projectile or one without a Damager.
  int ThrowAt(float d) {
    distance->SetValue(d);
    factory->Spawn();
    SceneObject* s = factory->shuriken.Get();
    return s && s->GetComponent<Damager>() ? s->GetComponent<Damager>()->damageAmount.Value() : -1;
  }
  Engine engine;
  Template* first;
  Template* second;
  SharedValue<int>* base;
  SharedValue<float>* distance;
  ShurikenFactory* factory;
};

TEST_F(Throwing, NearTargetsTakeHalfTheDamageAndTheFirstBlueprintIsAlwaysThrown) {
  // A distance equal to the threshold still counts as near, and the half is rounded down: 7 / 2 =
  // 3. At 5.1 the full 7 applies.
  EXPECT_EQ(ThrowAt(5), 3);
  EXPECT_EQ(ThrowAt(0), 3);  // a release that aimed at nothing
  EXPECT_EQ(ThrowAt(5.1f), 7);
  // If the pick were an even random one, ten throws would all be "Star" only once in 1024 runs.
  for (int i = 0; i < 10; ++i) ThrowAt(9);
  for (const auto& s : factory->Instances()) {
    ASSERT_NE(s.Get(), nullptr);
    EXPECT_EQ(s.Get()->Name(), "Star");
    EXPECT_TRUE(Vector3::Approximately(s.Get()->GetTransform().Position(), {1, 2, 3}));
  }
}

TEST_F(Throwing, TheThrowerThrowsOnItsEventAndFacesTheAimedPoint) {
  auto& event = engine.Assets().Create<SharedEvent<void>>("Throw");
  auto& look = engine.Assets().Create<SharedValue<Vector3>>("Aim");
  SceneObject& hero = engine.CreateObject("Hero");
  hero.SetActive(false);  // authored first, created when activated
  auto& thrower = hero.AddComponent<Thrower>();
  thrower.atomBaseEvent = &event;
  thrower.lookAt = &look;
  thrower.OnThrow.AddListener([&] { factory->Spawn(); });
  hero.SetActive(true);
  look.SetValue({0, 0, -5});
  // No engine step lies between setting the value and this check, so the turn has to happen in the
  // value's change listener.
  EXPECT_TRUE(Vector3::Approximately(hero.GetTransform().Forward(), {0, 0, -1}, 1e-4f));
  event.Raise();
  event.Raise();
  EXPECT_EQ(factory->Instances().size(), 2u);
  engine.DestroyImmediate(hero);
  // A destroyed thrower must have let go of the event; a leftover subscription would spawn a third
  // projectile or call into a dead object.
  event.Raise();
  EXPECT_EQ(factory->Instances().size(), 2u);
}

TEST(RaycastTest, AZeroDirectionHitsNothingAndAutoAimTurnsTowardWhatTheCapsuleFinds) {
  Engine engine;
  SceneObject& rock = engine.CreateObject("Rock");
  rock.GetTransform().SetPosition({2, 0, 8});
  rock.SetLayer(3);
  rock.AddComponent<SphereCollider>().radius = 1;
  SceneObject& eye = engine.CreateObject("Eye");
  auto& ray = eye.AddComponent<Raycast>();
  ray.mask = 1 << 3;
  engine.Step(0.02f);
  // The direction has not been set yet and is zero, so the step finds nothing although the mask
  // already fits the rock's layer.
  EXPECT_FALSE(ray.isHitting);
  ray.direction = {0, 0, 1};
  ray.offset = {2, 0, 0};
  engine.Step(0.02f);
  EXPECT_TRUE(ray.isHitting);
  // The ray starts 2 to the side, in line with the rock's centre at z = 8, and meets its surface
  // one radius earlier: 8 - 1 = 7.
  EXPECT_NEAR(ray.hit.distance, 7, 1e-3f);

  SceneObject& hand = engine.CreateObject("Hand");
  auto& aim = hand.AddComponent<RaycastAutoAim>();
  aim.type = Raycast::Type::Capsule;
  aim.direction = {0, 0, 1};
  // The rock's near side is 2 - 1 = 1 away from the line straight ahead, so a thin ray would miss
  // it while a capsule of radius 1.5 touches it.
  aim.radius = 1.5f;
  aim.mask = 0;  // sees nothing yet
  SceneObject& star = engine.CreateObject("Star");
  aim.AutoAim(&star);
  EXPECT_TRUE(Vector3::Approximately(star.GetTransform().Forward(), {0, 0, 1}, 1e-4f));
  aim.mask = 1 << 3;
  aim.AutoAim(&star);
  EXPECT_EQ(aim.count, 1);
  // The star turns toward the rock's centre, about (0.243, 0, 0.970), not toward the point where
  // the capsule touched.
  EXPECT_TRUE(Vector3::Approximately(star.GetTransform().Forward(), Vector3(2, 0, 8).Normalized(), 1e-4f));
}

TEST(ShurikenUITest, IconsShowTheProjectilesLeftOnEachChange) {
  Engine engine;
  auto& count = engine.Assets().Create<SharedValue<int>>("Left");
  SceneObject& row = engine.CreateObject("Row");
  row.SetActive(false);
  auto& ui = row.AddComponent<ShurikenUI>();
  ui.intVariable = &count;
  ui.activeColor = Color(1, 1, 1, 1);
  ui.disableColor = Color(0, 0, 0, 1);
  std::vector<Image*> icons;
  for (int i = 0; i < 5; ++i) {
    icons.push_back(&row.CreateChild("Icon" + std::to_string(i)).AddComponent<Image>());
    // Grey is neither the active nor the disabled colour, so an icon the UI has not touched can be
    // told apart from one it has set.
    icons.back()->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    ui.images.emplace_back(icons.back());
  }
  row.SetActive(true);
  engine.Step(0.02f);
  EXPECT_EQ(icons[0]->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));  // not coloured before a change
  count.SetValue(2);
  std::vector<bool> on;
  for (Image* i : icons) on.push_back(i->GetColor() == Color(1, 1, 1, 1));
  EXPECT_THAT(on, testing::ElementsAre(true, true, false, false, false));
  // A count above the five icons lights them all and must not index past the list.
  count.SetValue(7);
  for (Image* i : icons) EXPECT_EQ(i->GetColor(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace yg
