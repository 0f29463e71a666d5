/*
 * Feeds simulated pointer and key input into a small scene and compares what the combat input code
 * raises with a written expectation. Pointer input lands on a full-screen layer, whose
 * EventSystemControls hands it to press, drag and release controls; these raise events and write
 * positions into shared values that other components read. The first fixture records taps,
 * releases and strokes in one log, so both the order and the absence of events are checked. The
 * second fixture reads back the point and distance a release aims at. The last two tests need no
 * pointer: they call a click checker directly and step an engine with keys held.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/checker_event_data.h"
#include "combat/damager.h"
#include "combat/direction_checker.h"
#include "combat/event_system_controls.h"
#include "combat/frame_event.h"
#include "combat/input_key_code.h"
#include "combat/pointer_down.h"
#include "combat/pointer_drag.h"
#include "combat/pointer_up_new.h"
#include "combat/pointer_up_special.h"
#include "combat/ray_cast_router.h"
#include "combat/raycast_forwarder.h"
#include "combat/swipe_gesture.h"
#include "platform/physics.h"
#include "platform/reactive.h"
#include "tests/platform/ui_fixture.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using uitest::UiScene;

// A full-screen battle layer whose controls publish the pointer: a press starts the tap
// check and the swipe, the movement from the press to the end of the drag is classified into a
// stroke direction for a sword, and a release raises tap (quick, not dragged) and pointerUp.
struct BattleLayer : ::testing::Test {
  BattleLayer() : ui(800, 600) {
    layer = &ui.Box(*ui.canvasObject, "Layer", 0, 0, 800, 600);
    tick = &ui.engine.Assets().Create<SharedEvent<void>>("Tick");
    ui.engine.CreateObject("Clock").AddComponent<FrameEvent>().event = tick;
    swipe = &ui.engine.Assets().Create<SharedValue<Vector2>>("Swipe");
    press = &ui.engine.Assets().Create<PointerDown>("Press");
    drag = &ui.engine.Assets().Create<PointerDrag>("Drag");
    release = &ui.engine.Assets().Create<PointerUp>("Release");
    release->tapTime = 0.25f;
    // The control is an asset, not a scene component, so it follows the passing frames through the
    // event that the Clock object's FrameEvent raises.
    release->update = tick;
    point = &ui.engine.Assets().Create<SharedValue<Vector3>>("Point");
    press->screenPosition = point;
    // Press and drag write to the same point that the gesture reads, so the gesture can take its
    // start from the press and its later positions from the drag.
    drag->screenPosition = point;
    auto& gesture = ui.engine.CreateObject("Gesture").AddComponent<SwipeGesture>();
    gesture.pointerPosition = point;
    gesture.swipe = swipe;
    gesture.strokeLength = 0;
    auto& controls = layer->AddComponent<EventSystemControls>();
    controls.controls = {press, drag, release};
    sword = &ui.engine.CreateObject("Sword").AddComponent<Damager>();
    auto& checker = ui.engine.CreateObject("Stroke").AddComponent<DirectionChecker>();
    checker.checkedDirection = swipe;
    // The entry's name does two jobs: SetDirection turns it into the sword's Direction, and the
    // log shows it as text, for example "stroke Up".
    for (auto& entry : checker.directions)
      entry.onDirection.AddListener([this](const DirectionChecker::Direction& e) {
        sword->SetDirection(e.name);
        log.push_back("stroke " + e.name);
      });
    // The gesture is captured through a reference to the component itself, so the listener stays
    // valid after the constructor returns, for as long as the component lives.
    press->pointerDown.AddListener([this, &gesture] {
      release->BeginCheckTap();
      gesture.Begin();
    });
    // Ending the tap check when a drag begins keeps a fast swipe, released well within tapTime,
    // from also counting as a tap.
    drag->beginDrag.AddListener([this] { release->EndCheckTap(); });
    // The stroke is reached only through endDrag: End raises onStroke, which runs the checker. A
    // press that never becomes a drag therefore leaves the sword alone.
    drag->endDrag.AddListener([&gesture] { gesture.End(); });
    gesture.onStroke.AddListener([&checker] { checker.Check(); });
    release->tap.AddListener([this] { log.push_back("tap"); });
    release->pointerUp.AddListener([this] { log.push_back("up"); });
  }
  // The raw pointers below refer to objects made in this scene's engine; the fixture borrows them,
  // and they are valid only while ui lives.
  UiScene ui;
  SceneObject* layer;
  SharedEvent<void>* tick;
  SharedValue<Vector2>* swipe;
  SharedValue<Vector3>* point;
  PointerDown* press;
  PointerDrag* drag;
  PointerUp* release;
  Damager* sword;
  std::vector<std::string> log;
};

TEST_F(BattleLayer, ADragPastTheThresholdStrikesInItsDirectionAndAShortOneStaysATap) {
  struct Case {
    Vector2 to;
    std::vector<std::string> heard;
    Direction direction;
  };
  // Screen y grows upwards, so going from 300 to 500 is Up. The stroke is expected after "up", so
  // the release must be heard before the end of the drag. The fifth case moves 6 by 5 pixels,
  // about 7.8 in all, and must still be a tap; the last does not move.
  const Case cases[] = {
      {{400, 500}, {"up", "stroke Up"}, Direction::Up},      {{400, 100}, {"up", "stroke Down"}, Direction::Down},
      {{700, 300}, {"up", "stroke Right"}, Direction::Right}, {{100, 300}, {"up", "stroke Left"}, Direction::Left},
      {{406, 305}, {"tap", "up"}, Direction::None},         {{400, 300}, {"tap", "up"}, Direction::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    log.clear();
    // A tap never sets the direction, so without this reset the fifth case would still see Left
    // from the fourth.
    sword->attackDirection = Direction::None;
    ui.Drag({400, 300}, c.to, 3);
    EXPECT_EQ(log, c.heard);
    EXPECT_EQ(sword->attackDirection, c.direction);
  }
}

TEST_F(BattleLayer, ATapCountsOnlyWithinTheTapTime) {
  ui.Down({400, 300});
  // Only 0.1 s of frames lie between press and release, inside the tapTime of 0.25 s.
  ui.Frame(0.1f);
  ui.Up({400, 300});
  ui.Frame(0.1f);
  EXPECT_THAT(log, ElementsAre("tap", "up"));
  log.clear();
  ui.Down({400, 300});
  // Three frames of 0.1 s make 0.3 s, past the 0.25 s limit, so the release is heard but no tap
  // is.
  ui.Frame(0.1f);
  ui.Frame(0.1f);
  ui.Frame(0.1f);
  ui.Up({400, 300});
  ui.Frame(0.1f);
  EXPECT_THAT(log, ElementsAre("up"));
  // The check itself must have ended, not merely have withheld the tap, or it would run on into
  // the next press.
  EXPECT_FALSE(release->isChecking);
}

TEST_F(BattleLayer, OnlyTheFirstFingerPlaysTheGesture) {
  int downs = 0, drags = 0;
  press->pointerDown.AddListener([&] { ++downs; });
  drag->drag.AddListener([&] { ++drags; });
  ui.Drag({100, 100}, {300, 100}, 2, /*id=*/1);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(drags, 0) << "a drag whose press began nothing moves nothing";
  EXPECT_TRUE(log.empty());  // neither its press nor its release is heard, so no stroke either
  // With the release control inactive, neither tap nor up may reach the log, while the press
  // control in the same list still counts the first finger's down.
  release->SetActive(false);
  ui.Down({10, 10}, 0);
  ui.Up({10, 10}, 0);
  ui.Frame();
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(log.empty());
}

// Two fingers at once, as a phone sends them: each pointer's gesture is its own. A second
// finger's swipe neither ends the first one's tap nor lends the first one's swipe its points.
TEST_F(BattleLayer, ASecondFingerNeitherEndsTheFirstOnesTapNorLendsItItsPoints) {
  struct Case {
    const char* name;
    std::function<void(UiScene&)> play;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"a second finger swipes while the first taps",
       [](UiScene& ui) {
         ui.Down({400, 300}, 0);
         ui.Frame();
         // This swipe is long enough to log "stroke Up" if it were taken for the gesture, so its
         // absence from the expected list shows that finger 1 was ignored.
         ui.Drag({100, 100}, {100, 500}, 3, 1);
         ui.Up({400, 300}, 0);
         ui.Frame();
       },
       {"tap", "up"}},
      {"a second finger taps while the first strokes",
       [](UiScene& ui) {
         ui.Down({400, 300}, 0);
         ui.Frame();
         // Moving 150 pixels starts the drag before finger 1 touches, so the first finger's tap
         // check is already over when the second one taps.
         ui.MoveTo({550, 300}, 0);
         ui.Frame();
         ui.Down({100, 100}, 1);
         ui.Frame();
         // Were this release heard, the log would hold a second "up" ahead of the first finger's.
         ui.Up({100, 100}, 1);
         ui.MoveTo({700, 300}, 0);
         ui.Frame();
         ui.Up({700, 300}, 0);
         ui.Frame();
       },
       {"up", "stroke Right"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.play(ui);
    EXPECT_EQ(log, c.heard);
  }
}

// A camera looking down +z at an enemy on layer 8, behind a full-screen layer that forwards
// presses and releases to what the camera's raycaster sees.
struct ReleaseAim : ::testing::Test {
  ReleaseAim() : ui(800, 600) {
    SceneObject& cam = ui.engine.CreateObject("Camera");
    camera = &cam.AddComponent<Camera>();
    cam.AddComponent<PhysicsRaycaster>();
    enemy = &ui.engine.CreateObject("Enemy");
    // With a radius of 1, the near side of the enemy's sphere lies at z 9, which the expected
    // distances below rely on.
    enemy->GetTransform().SetPosition({0, 0, 10});
    enemy->SetLayer(8);
    enemy->AddComponent<SphereCollider>().radius = 1;
    hit = &ui.engine.Assets().Create<SharedValue<Vector3>>("Hit");
    distance = &ui.engine.Assets().Create<SharedValue<float>>("Distance");
    release = &ui.engine.Assets().Create<PointerUpNew>("Release");
    release->hitPosition = hit;
    release->targetDistance = distance;
    // The mask has one bit for each layer, so this selects layer 8 alone, the enemy's.
    release->mask = 1 << 8;
    layer = &ui.Box(*ui.canvasObject, "Layer", 0, 0, 800, 600);
    layer->AddComponent<EventSystemControls>().controls = {release};
  }
  void Release(Vector2 at) {
    ui.Down(at);
    ui.Up(at);
    ui.Frame();
  }
  UiScene ui;
  Camera* camera;
  SceneObject* enemy;
  SceneObject* layer;
  SharedValue<Vector3>* hit;
  SharedValue<float>* distance;
  PointerUpNew* release;
};

TEST_F(ReleaseAim, AReleaseOverAnEnemyAimsAtItAndOneOffItAimsOneUnitAhead) {
  Release({400, 300});
  // The aim point is the enemy's own position at z 10, not the spot at z 9 where the ray meets its
  // sphere.
  EXPECT_TRUE(Vector3::Approximately(hit->Value(), {0, 0, 10}, 1e-4f));
  // The distance is measured along the ray, which starts on the near plane: with a near plane of
  // 0.3 it would be 10 - 1 - 0.3 = 8.7.
  EXPECT_NEAR(distance->Value(), 10 - 1 - camera->nearClipPlane, 1e-3f);
  Release({20, 20});
  EXPECT_NEAR(distance->Value(), 0, 1e-6f);
  const Ray ray = camera->ScreenPointToRay({20, 20, 0});
  // On a miss the aim falls back to the point one unit along the ray through the released pixel,
  // and the distance to 0.
  EXPECT_TRUE(Vector3::Approximately(hit->Value(), ray.GetPoint(1), 1e-4f));
  // The default empty mask sees nothing.
  release->mask = 0;
  // This is the same pixel that hit the enemy at first, so the distance of 0 comes from the mask
  // and not from the aim.
  Release({400, 300});
  EXPECT_EQ(distance->Value(), 0);
}

TEST_F(ReleaseAim, TheRouterForwardsTheLayersEventsToTheObjectsBehindIt) {
  ui.engine.CreateObject("Forwarder").AddComponent<RaycastForwarder>();
  layer->AddComponent<RayCastRouter>();
  auto* onEnemy = &ui.engine.Assets().Create<PointerDown>("EnemyDown");
  enemy->AddComponent<EventSystemControls>().controls = {onEnemy};
  auto* point = &ui.engine.Assets().Create<SharedValue<Vector3>>("Point");
  onEnemy->worldPosition = point;
  int downs = 0;
  onEnemy->pointerDown.AddListener([&] { ++downs; });
  Release({400, 300});
  EXPECT_EQ(downs, 1);
  EXPECT_NEAR(point->Value().z, 9, 1e-3f);  // where the ray touched the enemy's sphere
  // Off the enemy the ray finds no object to forward to, so the count must stay at 1.
  Release({20, 20});
  EXPECT_EQ(downs, 1);
  // A second forwarder removes itself; the first stays the one events go through.
  ui.engine.CreateObject("Second").AddComponent<RaycastForwarder>();
  ui.Frame();
  EXPECT_EQ(ui.engine.Scenes().ActiveScene()->Find("Second"), nullptr);
  // The count must go up by exactly one: two working forwarders would deliver the same press
  // twice.
  Release({400, 300});
  EXPECT_EQ(downs, 2);
}

TEST_F(ReleaseAim, ASpecialReleaseAimsFromTheClampedScreenPoint) {
  auto* special = &ui.engine.Assets().Create<PointerUpSpecial>("Aim");
  special->minScreen = Vector2(0.2f, 0);
  special->minRotation = Vector2(-10, -30);
  special->maxRotation = Vector2(20, 30);
  auto* clamped = &ui.engine.Assets().Create<SharedValue<Vector3>>("Clamped");
  auto* euler = &ui.engine.Assets().Create<SharedValue<Vector3>>("Euler");
  special->clampedPosition = clamped;
  special->rotationEuler = euler;
  // Assigning the list replaces the fixture's release control, so only the special one hears the
  // releases below.
  layer->GetComponent<EventSystemControls>()->controls = {special};
  Release({400, 300});
  // The vertical fraction drives the x rotation and the horizontal one the y rotation. At the
  // centre both are 0.5, giving -10 + 30 * 0.5 = 5 and -30 + 60 * 0.5 = 0.
  EXPECT_TRUE(Vector3::Approximately(euler->Value(), {5, 0, 0}, 1e-3f));
  Release({0, 300});  // the left edge aims as if at 20 % of the width
  EXPECT_NEAR(special->percentRotation.x, 0, 1e-6f);
  // The clamped point is pixel x 0.2 * 800 = 160, taken onto the camera's near plane.
  const Vector3 expected = camera->ScreenToWorldPoint({0.2f * 800, 300, camera->nearClipPlane});
  EXPECT_TRUE(Vector3::Approximately(clamped->Value(), expected, 1e-4f));
  // The rotation uses the clamped fraction 0.2 although percentRotation.x is 0 here: -30 + 60 *
  // 0.2 = -18 degrees, not -30.
  EXPECT_NEAR(euler->Value().y, -30 + 60 * 0.2f, 1e-3f);
}

TEST(CheckerEventDataTest, ADragClickIsToldFromAPlainClickAndLockingStopsEverything) {
  Engine engine;
  auto& checker = engine.CreateObject("Checker").AddComponent<CheckerEventData>();
  auto& special = engine.Assets().Create<SharedValue<bool>>("Special");
  auto& current = engine.Assets().Create<SharedValue<bool>>("Current");
  auto& selected = engine.Assets().Create<SharedValue<bool>>("Selected");
  // Starts as true so that the deselection checked below shows as a change.
  selected.SetValue(true);
  checker.specialPanelLazy = &special;
  checker.currentPanelLazy = &current;
  checker.deselectAlways = {&selected};
  std::vector<std::string> heard;
  checker.OnClick.AddListener([&] { heard.push_back("click"); });
  checker.OnDragClick.AddListener([&] { heard.push_back("dragClick"); });
  checker.OnUp.AddListener([&] { heard.push_back("up"); });
  checker.OnDragUp.AddListener([&] { heard.push_back("dragUp"); });
  // One SetDrag serves a click and an up separately: the first check of each kind takes the drag
  // branch, the second falls back to the plain event. Both click checks run before the first up
  // check, which still reports "dragUp".
  checker.SetDrag(true);
  checker.CheckDragClick();
  checker.CheckDragClick();
  checker.CheckDragUp();
  checker.CheckDragUp();
  EXPECT_THAT(heard, ElementsAre("dragClick", "click", "dragUp", "up"));
  EXPECT_TRUE(special.Value());
  EXPECT_FALSE(current.Value());
  EXPECT_FALSE(selected.Value());
  checker.SetLock(true);
  checker.CheckDragClick();
  // Locked, the check adds neither kind of click, so the four earlier entries remain the whole
  // list.
  EXPECT_EQ(heard.size(), 4u);
  checker.SetLock(false);  // a locked checker can still be unlocked
  checker.CheckDragClick();
  EXPECT_EQ(heard.size(), 5u);
}

TEST(InputKeyCodeTest, AKeyRaisesDownHeldAndUpInOrder) {
  Engine engine;
  auto& key = engine.CreateObject("Back").AddComponent<InputKeyCode>();
  std::vector<std::string> heard;
  key.onKeyDown.AddListener([&] { heard.push_back("down"); });
  key.onKey.AddListener([&] { heard.push_back("held"); });
  key.onKeyUp.AddListener([&] { heard.push_back("up"); });
  engine.GetInput().PressKey(KeyCode::Escape);
  // The first step with the key pressed raises both down and held; the second raises held alone,
  // and the step after the release raises up without another held.
  engine.Step(0.02f);
  engine.Step(0.02f);
  engine.GetInput().ReleaseKey(KeyCode::Escape);
  engine.Step(0.02f);
  // No key was set on the component, which answers to Escape here, so a tap of Space must add
  // nothing to the list.
  engine.GetInput().TapKey(KeyCode::Space);
  engine.Step(0.02f);
  EXPECT_THAT(heard, ElementsAre("down", "held", "held", "up"));
}

}  // namespace
}  // namespace yg
