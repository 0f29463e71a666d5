/*
 * Moves an enemy into and out of a sword's collider and checks which contacts an observer reports.
 * A contact has to pass the observer's mode, its layers and its observing switch, and a typed
 * observer also needs an Observable of its type on the collider or above it. Physics contacts
 * arise during Engine::Step, so each move is followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/collider_observer.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace yg {
namespace {

struct Target : Observable {
  static constexpr std::string_view kKindName = "Target";
  int notified = 0;
  void OnNotify() override { ++notified; }
};

// A typed observer recording the contact kinds it handled.
struct TargetObserver : ColliderObserver<Target> {
  static constexpr std::string_view kKindName = "TargetObserver";
  std::vector<int> modes;
  void Notify(Target& t) override {
    // The base does the actual notifying of the target; the kind is recorded even when the target
    // ignores the call.
    ColliderObserver<Target>::Notify(t);
    modes.push_back(currentMode);
  }
};

struct ObserverFixture : ::testing::Test {
  template <typename O>
  O& Observer(bool trigger = true) {
    // The sword stays at the origin and carries the only Rigidbody of the pair, so victims can do
    // without one.
    SceneObject& o = engine.CreateObject("Sword");
    o.AddComponent<SphereCollider>().isTrigger = trigger;
    o.AddComponent<Rigidbody>();
    auto& observer = o.AddComponent<O>();
    observer.onNotify.AddListener([this](Collider* c) { notified.push_back(c->Name()); });
    return observer;
  }
  SceneObject& Victim(Vector3 at, bool withTarget = true) {
    SceneObject& root = engine.CreateObject("Enemy");
    if (withTarget) root.AddComponent<Target>();
    SceneObject& body = root.CreateChild("Hitbox");  // the observable sits on the parent
    body.AddComponent<SphereCollider>();
    // At x 0.5 the two spheres overlap; the tests use x 9 to pull them apart.
    root.GetTransform().SetPosition(at);
    return root;
  }
  Engine engine;
  std::vector<std::string> notified;
};

using ColliderObservers = ObserverFixture;

TEST_F(ColliderObservers, DefaultsReactToTriggerEnterOnLayerZeroOnly) {
  auto& observer = Observer<TargetObserver>();
  SceneObject& enemy = Victim({0.5f, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(notified, std::vector<std::string>{"Hitbox"});
  EXPECT_EQ(enemy.GetComponent<Target>()->notified, 1);
  EXPECT_TRUE(observer.hasObservable);
  enemy.GetTransform().SetPosition({9, 0, 0});  // the exit is not in the default mode
  engine.Step(0.25f);
  // The layer changes while the two are apart, so coming back is a new contact that only the layer
  // can rule out. It is set on the hitbox that holds the collider, not on the root.
  enemy.Find("Hitbox")->SetLayer(1);
  enemy.GetTransform().SetPosition({0.5f, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(notified.size(), 1u);
  EXPECT_FALSE(observer.hasObservable);
}

TEST_F(ColliderObservers, EnterAndExitAreToldApartByCurrentMode) {
  auto& observer = Observer<TargetObserver>();
  // Modes are bit flags and can be combined, but currentMode holds just the kind being handled: 1
  // for entering and 2 for leaving.
  observer.mode = ColliderObserver<>::TriggerEnter | ColliderObserver<>::TriggerExit;
  SceneObject& enemy = Victim({0.5f, 0, 0});
  engine.Step(0.25f);
  enemy.GetTransform().SetPosition({9, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(observer.modes, (std::vector<int>{1, 2}));
}

TEST_F(ColliderObservers, WithoutObservableOnlyThePlainObserverNotifies) {
  auto& typed = Observer<TargetObserver>();
  std::vector<std::string> plainHeard;
  // The plain observer sits on the same object and sees the same contact, so the only difference
  // is that it asks for no Observable.
  typed.Owner().AddComponent<ColliderObserver<>>().onNotify.AddListener(
      [&](Collider* c) { plainHeard.push_back(c->Name()); });
  Victim({0.5f, 0, 0}, false);
  engine.Step(0.25f);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(plainHeard, std::vector<std::string>{"Hitbox"});
}

TEST_F(ColliderObservers, NotObservingSilencesEveryKindIncludingEndingContacts) {
  auto& observer = Observer<TargetObserver>(false);
  // 15 has the four low bits set, among them 4, the collision enter expected below. The cast is
  // needed because a number does not turn into an enum by itself.
  observer.mode = static_cast<ColliderObserver<>::Mode>(15);
  SceneObject& enemy = Victim({0.5f, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(observer.modes, std::vector<int>{4});  // solid pair with a body: collision enter
  // Switching off happens during the contact, so the parting that follows must go unrecorded.
  observer.SetIsObserving(false);
  enemy.GetTransform().SetPosition({9, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(observer.modes.size(), 1u);
  observer.SetIsObserving(true);
  enemy.GetComponent<Target>()->SetIsObservable(false);
  enemy.GetTransform().SetPosition({0.5f, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(observer.modes, (std::vector<int>{4, 4}));  // handled, but the observable ignores it
  EXPECT_EQ(enemy.GetComponent<Target>()->notified, 1);
}

}  // namespace
}  // namespace yg
