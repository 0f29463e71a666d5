/*
 * Checks which Level a LevelBuff picks for a touched collider and how far it raises it. Levels are
 * placed on the buff's own object, on the parent of the touched object or on its child, and
 * getType decides between them. The last test lets a ColliderObserver pass a real physics contact
 * to BuffLevel.
 */
#include "combat/level_buff.h"

#include <gtest/gtest.h>

#include "combat/level.h"
#include "foundation/collider_observer.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace yg {
namespace {

using GetType = LevelBuff::GetComponentType;

// A buff object and a touched body: "Body" (parent) > "Hit" (with the collider) > "Core".
struct LevelBuffTest : ::testing::Test {
  // Starts at level 1 with no experience and a cap of 0, so that the level is the only number a
  // buff has to move.
  static Level& AddLevel(SceneObject& o) {
    Level& l = o.AddComponent<Level>();
    l.experience.UseConstant(0);
    l.experienceCap.UseConstant(0);
    l.level.UseConstant(1);
    return l;
  }
  Engine engine;
  // These initializers run in the order of declaration and each builds on earlier ones, so the
  // objects have to stay above the components and children made from them.
  SceneObject& buffObject = engine.CreateObject("Buff");
  LevelBuff& buff = buffObject.AddComponent<LevelBuff>();
  SceneObject& body = engine.CreateObject("Body");
  SceneObject& hit = body.CreateChild("Hit");
  SceneObject& core = hit.CreateChild("Core");
  SphereCollider& collider = hit.AddComponent<SphereCollider>();
};

TEST_F(LevelBuffTest, FindsTheLevelByItsGetType) {
  Level& own = AddLevel(buffObject);
  Level& parent = AddLevel(body);
  Level& child = AddLevel(core);
  // The order of the rows matters, as one buff goes through them all. The last type matches no
  // lookup, so the buff keeps the parent's Level found by the row before and raises it again, from
  // 3 to 5.
  struct Case {
    const char* name;
    GetType type;
    Level* buffed;
  } cases[] = {
      {"GetComponent: the buff's own object", GetType::GetComponent, &own},
      {"GetComponentInChild: the target's descendants", GetType::GetComponentInChild, &child},
      {"GetComponentInParent: the target's nearest ancestor", GetType::GetComponentInParent, &parent},
      {"another value keeps the one found before", static_cast<GetType>(7), &parent},
  };
  buff.levelUpValue = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Levels keep what earlier rows gave them, so each row compares with a snapshot. This also
    // shows that the two other levels did not move.
    const int before[] = {own.level.Value(), parent.level.Value(), child.level.Value()};
    buff.getType = c.type;
    buff.BuffLevel(&collider);
    EXPECT_EQ(buff.levelComponent.Get(), c.buffed);
    EXPECT_EQ(own.level.Value(), before[0] + (c.buffed == &own ? 2 : 0));
    EXPECT_EQ(parent.level.Value(), before[1] + (c.buffed == &parent ? 2 : 0));
    EXPECT_EQ(child.level.Value(), before[2] + (c.buffed == &child ? 2 : 0));
  }
}

TEST_F(LevelBuffTest, GetComponentWithoutAnOwnLevelBuffsNothing) {
  // This Level sits on the touched object itself, where GetComponent does not look: it searches
  // the buff's object, which has none.
  Level& target = AddLevel(hit);
  buff.levelUpValue = 1;
  buff.getType = GetType::GetComponent;
  buff.BuffLevel(&collider);
  EXPECT_EQ(buff.levelComponent.Get(), nullptr);
  EXPECT_EQ(target.level.Value(), 1);
  buff.getType = GetType::GetComponentInChild;
  buff.BuffLevel(nullptr);
  EXPECT_EQ(buff.levelComponent.Get(), nullptr) << "a missing target finds none";
}

TEST_F(LevelBuffTest, AContactSeenByAnObserverBuffsTheTouchedBody) {
  Level& level = AddLevel(body);
  auto& trigger = buffObject.AddComponent<SphereCollider>();
  // Neither object is moved, so the two spheres overlap from the start. The contact hands over the
  // collider on Hit, and the parent lookup finds the Level on Body: 1 + 3 = 4.
  trigger.isTrigger = true;
  auto& observer = buffObject.AddComponent<ColliderObserver<>>();
  observer.onNotify.AddListener([this](Collider* other) { buff.BuffLevel(other); });
  buff.getType = GetType::GetComponentInParent;
  buff.levelUpValue = 3;
  engine.Step(0.25f);
  EXPECT_EQ(level.level.Value(), 4) << "one trigger enter, however many fixed steps";
}

}  // namespace
}  // namespace yg
