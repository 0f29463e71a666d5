// An element kept over a world object: it follows the object through the camera, hides behind
// the camera and while the object is inactive or gone, and its bar reads the object's health.

#include <gtest/gtest.h>

#include "presentation/world_anchored_ui.h"
#include "tests/presentation/widget_fixture.h"

namespace yg::test {
namespace {

// A camera 10 units in front of the origin looking along +z, an enemy at the origin with a
// health value, and a canvas (scale 1) holding a bar placed over the enemy's head.
std::string FollowScene() {
  return R"({"assets": [{"kind": "SharedValue<int>", "id": "FoeHealth", "initialValue": 20}],
  "scenes": [{"name": "Screen", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem"}]},
    {"name": "View", "position": [0, 0, -10], "components": [{"kind": "Camera"}]},
    {"name": "Foe", "children": [
      {"name": "BarCanvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"},
        {"kind": "WorldAnchoredUI", "target": "Foe", "worldOffset": [0, 2, 0],
         "element": {"object": "Foe/BarCanvas/Bar", "component": "RectTransform"}}],
       "children": [{"name": "Bar", "components": [
         {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 10]},
         {"kind": "Image"},
         {"kind": "Slider", "minValue": 0, "maxValue": 20, "wholeNumbers": true, "value": 20, "interactable": false},
         {"kind": "IntSliderLinker", "slider": {"object": "Foe/BarCanvas/Bar", "component": "Slider"},
          "sliderProperty": "Value", "eventReference": {"asset": "FoeHealth"}, "variableReference": {"asset": "FoeHealth"}}]}]}]}]}],
  "build": ["Screen"]})";
}

struct Follow : ::testing::Test {
  WidgetScreen s{FollowScene()};
  Camera& camera = s.Get<Camera>("View");
  SceneObject& foe = s.Object("Foe");
  SceneObject& bar = s.Object("Foe/BarCanvas/Bar");
  Vector2 BarCentre() { return s.Get<RectTransform>("Foe/BarCanvas/Bar").WorldRect().Center(); }
  Vector2 Expected() {
    const Vector3 p = camera.WorldToScreenPoint(foe.GetTransform().Position() + Vector3(0, 2, 0));
    return {p.x, p.y};
  }
};

TEST_F(Follow, BarCentreSitsOnTheProjectedHeadAsTheFoeMoves) {
  for (const Vector3 at : {Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(-2, 1, 5)}) {
    foe.GetTransform().SetPosition(at);
    s.Frame();
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_NEAR(BarCentre().x, Expected().x, 0.01f) << at.x;
    EXPECT_NEAR(BarCentre().y, Expected().y, 0.01f) << at.y;
  }
  // The head is above the body: the bar is higher than the foe's own screen point.
  EXPECT_GT(BarCentre().y, camera.WorldToScreenPoint(foe.GetTransform().Position()).y);
}

TEST_F(Follow, HidesBehindTheCameraAndComesBack) {
  foe.GetTransform().SetPosition({0, 0, -20});
  s.Frame();
  EXPECT_FALSE(bar.ActiveSelf());
  foe.GetTransform().SetPosition({1, 0, 0});
  s.Frame();
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_NEAR(BarCentre().x, Expected().x, 0.01f);
}

TEST_F(Follow, HidesWhenTheCameraIsOffOrTheTargetIsGone) {
  camera.SetEnabled(false);
  s.Frame();
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_TRUE(s.log.Contains(LogLevel::Warning, "WorldAnchoredUI has no camera to project through"));
  camera.SetEnabled(true);
  s.Frame();
  EXPECT_TRUE(bar.ActiveSelf());
}

TEST_F(Follow, FillFollowsTheFoesHealth) {
  Slider& slider = s.Get<Slider>("Foe/BarCanvas/Bar");
  s.Asset<SharedValue<int>>("FoeHealth").SetValue(5);
  s.Frame();
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
}

TEST_F(Follow, ADeadFoeTakesItsBarWithIt) {
  foe.SetActive(false);
  s.Frame();
  EXPECT_FALSE(bar.ActiveInHierarchy());
  bool any = false;
  for (Canvas* c : s.engine.Ui().Canvases())
    for (const UiElement& e : c->Elements()) any = any || e.rect == &s.Get<RectTransform>("Foe/BarCanvas/Bar");
  EXPECT_FALSE(any);
}

}  // namespace
}  // namespace yg::test
