/*
 * Scripts pointer input against a small canvas and checks which objects receive which events, and
 * in what order. Each scene comes from UiScene: a test places boxes, queues moves, presses and
 * releases, then runs a frame so that the queued input is handled. Probed objects write entries
 * such as "Enter Button" to ui.log, and comparing the whole list also catches events that are
 * extra or out of order. Other tests count Button clicks or query the event system for its
 * selection and per-pointer data. Input has no visible effect until the next Frame call, so the
 * assertions come after one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics.h"
#include "tests/platform/ui_fixture.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using uitest::UiScene;

TEST(EventSystemTest, PressAndReleaseOnAnElementClicksItAndEntersAndExitsUpTheTree) {
  UiScene ui;
  SceneObject& panel = ui.Box(*ui.canvasObject, "Panel", 0, 0, 400, 400);
  SceneObject& button = ui.Box(panel, "Button", 100, 100, 100, 50);
  ui.Probe(panel);
  ui.Probe(button);
  ui.MoveTo({150, 120});
  ui.Frame();
  ui.Down({150, 120});
  ui.Up({150, 120});  // a press and its release reported between two frames
  ui.Frame();
  ui.MoveTo({300, 300});
  ui.Frame();
  // Enter runs from the hit element up to its parent. The final move to (300, 300) leaves the
  // button but stays inside the 400 by 400 panel, so there is an exit for Button and none for
  // Panel.
  EXPECT_THAT(ui.log, ElementsAre("Enter Button", "Enter Panel", "Down Button", "Up Button", "Click Button",
                                  "Exit Button"));
}

TEST(EventSystemTest, EventsBubbleToTheNearestParentThatHandlesThem) {
  UiScene ui;
  SceneObject& card = ui.Box(*ui.canvasObject, "Card", 0, 0, 200, 200);
  auto& button = card.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  ui.Box(card, "Icon", 50, 50, 50, 50);  // an image over the button, handling nothing
  // The point (60, 60) lies inside Icon, so Icon is the element hit. It has no handler, and the
  // press climbs to the Button on Card.
  ui.Down({60, 60});
  ui.Frame();
  ui.Up({60, 60});
  ui.Frame();
  EXPECT_EQ(clicks, 1);
  // Released elsewhere: no click.
  ui.Down({60, 60});
  ui.Frame();
  // The point (500, 500) is outside the 200 by 200 card, so press and release do not share a
  // target and the count stays at 1.
  ui.Up({500, 500});
  ui.Frame();
  EXPECT_EQ(clicks, 1);
  // Not interactable: no click.
  button.SetInteractable(false);
  ui.Down({60, 60});
  ui.Up({60, 60});
  ui.Frame();
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, AGroupThatBlocksNoRaysLetsThePointerThroughToWhatIsBelow) {
  UiScene ui;
  SceneObject& back = ui.Box(*ui.canvasObject, "Back", 0, 0, 300, 300);
  SceneObject& front = ui.Box(*ui.canvasObject, "Front", 0, 0, 300, 300);
  auto& backButton = back.AddComponent<Button>();
  auto& frontButton = front.AddComponent<Button>();
  int backClicks = 0, frontClicks = 0;
  backButton.onClick.AddListener([&] { ++backClicks; });
  frontButton.onClick.AddListener([&] { ++frontClicks; });
  auto tap = [&] {
    ui.Down({10, 10});
    ui.Up({10, 10});
    ui.Frame();
  };
  // Both boxes cover the same area. Front was added later, so it lies on top and takes the click
  // alone.
  tap();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  // The back button behind a group that blocks rays gets nothing.
  auto& group = back.AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  // With Front inactive, Back is the one button left under the tap, so a missing click can come
  // only from its own group's setting.
  front.SetActive(false);
  tap();
  EXPECT_EQ(backClicks, 0);
  // A non-interactable group still takes the hit but its button ignores it.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  tap();
  EXPECT_EQ(backClicks, 0);
  group.SetInteractable(true);
  tap();
  // A count of exactly 1 also shows that none of the earlier blocked taps was saved up and
  // delivered late.
  EXPECT_EQ(backClicks, 1);
}

struct DragCase {
  const char* name;
  // End of a drag that starts at (100, 100).
  Vector2 to;
  bool dragged;
};

// "short" moves 6 units on each axis, about 8.5 in all, and must not start a drag, while the
// shortest real drag here, "up", covers 50. The threshold may therefore change between those
// lengths without breaking the table.
TEST(EventSystemTest, ADragBeginsOnlyPastTheThresholdAndEndsWithTheRelease) {
  const DragCase cases[] = {
      {"right", {200, 100}, true}, {"left", {20, 100}, true},    {"up", {100, 150}, true},
      {"down", {100, 40}, true},   {"short", {106, 106}, false}, {"still", {100, 100}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the log and the pointer state of one drag out of the next.
    UiScene ui;
    SceneObject& layer = ui.Box(*ui.canvasObject, "Layer", 0, 0, 800, 600);
    ui.Probe(layer);
    ui.Drag({100, 100}, c.to);
    std::vector<std::string> expected = {"Enter Layer", "Down Layer"};
    if (c.dragged) {
      // The run of Drag entries depends on how ui.Drag splits the movement, so the two must change
      // together. Layer fills the area, so the release is still over the pressed element and a
      // click comes even after a drag, before EndDrag.
      expected.insert(expected.end(), {"BeginDrag Layer", "Drag Layer", "Drag Layer", "Drag Layer", "Drag Layer",
                                       "Up Layer", "Click Layer", "EndDrag Layer"});
    } else {
      expected.insert(expected.end(), {"Up Layer", "Click Layer"});
    }
    EXPECT_EQ(ui.log, expected);
  }
}

TEST(EventSystemTest, TouchesArePointersOfTheirOwnAndLeaveWhenLifted) {
  UiScene ui;
  SceneObject& a = ui.Box(*ui.canvasObject, "A", 0, 0, 100, 100);
  SceneObject& b = ui.Box(*ui.canvasObject, "B", 200, 0, 100, 100);
  ui.Probe(a);
  ui.Probe(b);
  ui.Down({50, 50}, 0);
  ui.Down({250, 50}, 1);
  ui.Frame();
  // The second finger lifts while the first stays down, so B must finish its sequence without
  // disturbing A's press.
  ui.Up({250, 50}, 1);
  ui.Frame();
  ui.Up({50, 50}, 0);
  ui.Frame();
  EXPECT_THAT(ui.log, ElementsAre("Enter A", "Down A", "Enter B", "Down B", "Up B", "Click B", "Exit B", "Up A",
                                  "Click A", "Exit A"));
  // The data of a lifted touch can still be read by its id, whereas an id that was never used
  // gives null.
  EXPECT_EQ(ui.events->Pointer(1)->clickCount, 1);
  EXPECT_EQ(ui.events->Pointer(42), nullptr);
}

TEST(EventSystemTest, APressMovesTheSelectionAndClicksCount) {
  UiScene ui;
  SceneObject& a = ui.Box(*ui.canvasObject, "A", 0, 0, 100, 100);
  a.AddComponent<Button>();
  SceneObject& plain = ui.Box(*ui.canvasObject, "Plain", 200, 0, 100, 100);
  ui.Down({50, 50});
  ui.Up({50, 50});
  ui.Frame(0.1f);
  ui.Down({50, 50});
  ui.Up({50, 50});
  ui.Frame(0.1f);
  EXPECT_EQ(ui.events->CurrentSelectedGameObject(), &a);
  // Input sent without an id is found under pointer -1. The two clicks are 0.1 s apart, close
  // enough to count as a double click.
  EXPECT_EQ(ui.events->Pointer(-1)->clickCount, 2);
  // The button is selected too, but the pointer still rests on it and Highlighted is the state
  // that shows.
  EXPECT_EQ(a.GetComponent<Button>()->CurrentState(), Selectable::State::Highlighted);
  // Plain has no Button, so pressing it clears the selection instead of moving it.
  ui.Down({250, 50});
  ui.Up({250, 50});
  ui.Frame(0.1f);
  EXPECT_EQ(ui.events->CurrentSelectedGameObject(), nullptr);
  (void)plain;
}

TEST(EventSystemTest, TheCameraRaycasterHitsA3DObjectOnlyWhereNoElementIsOnTop) {
  UiScene ui(800, 600);
  SceneObject& cam = ui.engine.CreateObject("Camera");
  cam.GetTransform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  cam.AddComponent<PhysicsRaycaster>();
  SceneObject& rock = ui.engine.CreateObject("Rock");
  // The camera is at z = -10 and the sphere's near side at z = -1, 9 units away. Less the 0.3 to
  // the near plane, that gives the 8.7 expected below.
  rock.AddComponent<SphereCollider>().radius = 1;
  ui.Probe(rock);
  SceneObject& hud = ui.Box(*ui.canvasObject, "Hud", 0, 0, 400, 600);  // the left half of the screen
  ui.Probe(hud);
  ui.Frame();
  ui.Down({400, 300});  // the screen's centre: the rock, just right of the interface
  ui.Up({400, 300});
  ui.Frame();
  ASSERT_THAT(ui.log, ElementsAre("Enter Rock", "Down Rock", "Up Rock", "Click Rock"));
  EXPECT_EQ(ui.events->Pointer(-1)->pointerPressRaycast.source, RaycastResult::Source::Physics);
  // Rays start on the near clip plane (0.3 in front of the camera).
  EXPECT_NEAR(ui.events->Pointer(-1)->pointerPressRaycast.distance, 8.7f, 1e-3f);
  ui.log.clear();
  // The same rock behind the interface: the interface takes the press.
  hud.GetComponent<RectTransform>()->SetSizeDelta({800, 600});
  // The widened Hud now covers x = 400. The pointer has not moved since the last press, yet its
  // hover target changes, so Rock gets its Exit before Hud gets its Enter.
  ui.Down({400, 300});
  ui.Up({400, 300});
  ui.Frame();
  EXPECT_THAT(ui.log, ElementsAre("Exit Rock", "Enter Hud", "Down Hud", "Up Hud", "Click Hud"));
}

TEST(EventSystemTest, WithNoEventSystemInputIsIgnoredAndTheLastEnabledOneIsCurrent) {
  UiScene ui;
  SceneObject& layer = ui.Box(*ui.canvasObject, "Layer", 0, 0, 800, 600);
  ui.Probe(layer);
  ui.events->SetEnabled(false);
  ui.Down({10, 10});
  ui.Up({10, 10});
  ui.Frame();
  EXPECT_TRUE(ui.log.empty());
  auto& second = ui.engine.CreateObject("Second").AddComponent<EventSystem>();
  // Enabling the first system again makes it the latest enabled, ahead of the second one, which
  // was created later. Disabling it hands the role back to the second.
  ui.events->SetEnabled(true);
  EXPECT_EQ(ui.engine.Ui().Current(), ui.events);
  ui.events->SetEnabled(false);
  EXPECT_EQ(ui.engine.Ui().Current(), &second);
}

}  // namespace
}  // namespace yg
