/*
 * Plays a whole screen from authored JSON to pointer input, then checks the registered component
 * kinds and a slider. The JSON declares a shared value, a scene with a canvas and a build list;
 * the loader turns it into assets and a scene builder, and a step after LoadScene opens the scene.
 * The first test reads the laid-out elements and clicks by screen position, so its numbers depend
 * on the sizes and anchors in the JSON. Pointer input is queued and takes effect in the next frame
 * step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/content_loader.h"
#include "platform/reactive.h"
#include "platform/reflect.h"
#include "tests/platform/ui_fixture.h"

namespace yg {
namespace {

// A screen authored as content: a canvas scaled from a reference resolution, a fading panel
// with a title, a toggle pair and a button whose click sets a shared value.
constexpr const char* kShopScreen = R"({
  "assets": [{"kind": "SharedValue<string>", "id": "Choice", "initialValue": ""}],
  "scenes": [{"name": "Shop", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem", "pixelDragThreshold": 8}]},
    {"name": "Canvas", "components": [
      {"kind": "RectTransform"},
      {"kind": "Canvas", "sortOrder": 2, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
     "children": [
      {"name": "Panel", "components": [
        {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"kind": "CanvasGroup", "alpha": 0.5},
        {"kind": "Image", "sprite": "panel", "color": [0.1, 0.1, 0.2, 1]},
        {"kind": "ToggleGroup"}],
       "children": [
        {"name": "Title", "components": [
          {"kind": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
           "sizeDelta": [800, 120]},
          {"kind": "Text", "text": "<b>Merchant</b> of <color=#ffcc00>Midgard</color>", "fontSize": 64,
           "raycastTarget": false, "alignment": "MiddleCenter"}]},
        {"name": "Buy", "components": [
          {"kind": "RectTransform", "anchoredPosition": [0, -600], "sizeDelta": [400, 160]},
          {"kind": "Image", "sprite": "button", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25,
           "fillClockwise": false},
          {"kind": "Button", "onClick": [{"asset": "Choice", "call": "SetValue", "arg": "buy"}]}]},
        {"name": "Sword", "components": [
          {"kind": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [200, 200]},
          {"kind": "Image"}, {"kind": "Toggle", "group": "Canvas/Panel", "isOn": true}]},
        {"name": "Axe", "components": [
          {"kind": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [200, 200]},
          {"kind": "Image"}, {"kind": "Toggle", "group": "Canvas/Panel"}]}]}]}]}],
  "build": ["Shop"]
})";

TEST(AuthoredScreenTest, AScreenLoadsFromContentAndPlaysThroughPointerInput) {
  Engine engine;
  // Half the reference resolution in both directions. With matchWidthOrHeight at 1 the height
  // decides the scale: 960 / 1920 = 0.5.
  engine.GetScreen().width = 540;
  engine.GetScreen().height = 960;
  ContentLoader loader(engine);
  const auto errors = loader.LoadTexts({{"shop.json", kShopScreen}});
  // The message is built only when the assertion fails, so front() is not called on an empty list.
  ASSERT_TRUE(errors.empty()) << Format(errors.front());
  engine.Scenes().LoadScene("Shop");
  engine.Step(0.02f);
  ASSERT_EQ(engine.Ui().Canvases().size(), 1u);
  Canvas& canvas = *engine.Ui().Canvases().front();
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);

  std::vector<std::string> drawn;
  // Elements come in drawing order, each parent before its children and siblings as authored. The
  // lookups by index 2 and 3 below rely on this order.
  for (const UiElement& e : canvas.Elements()) drawn.push_back(e.object->Name());
  EXPECT_THAT(drawn, testing::ElementsAre("Canvas", "Panel", "Title", "Buy", "Sword", "Axe"));
  const UiElement& title = canvas.Elements()[2];
  ASSERT_NE(title.text, nullptr);
  EXPECT_EQ(title.text->PlainText(), "Merchant of Midgard");
  // The markup splits the text into a bold "Merchant", a plain " of " and a coloured "Midgard".
  EXPECT_EQ(title.text->Runs().size(), 3u);
  // The title sets no alpha of its own; the 0.5 comes from the CanvasGroup on its parent panel.
  EXPECT_FLOAT_EQ(title.alpha, 0.5f);
  // Element rectangles are in canvas pixels before scaling. The title hangs by its top edge from
  // the top of the panel, which fills the 1920-high canvas, although the screen is only 960 high.
  EXPECT_FLOAT_EQ(title.worldRect.YMax(), 1920);
  const UiElement& buy = canvas.Elements()[3];
  ASSERT_NE(buy.image, nullptr);
  EXPECT_EQ(buy.image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(buy.image->FillAmount(), 0.25f);
  EXPECT_FALSE(buy.image->fillClockwise);
  EXPECT_NE(buy.selectable, nullptr);

  // The buy button's centre is at (540, 360) canvas pixels: (270, 180) on this screen.
  Input& in = engine.GetInput();
  // The centre follows from the layout: half the canvas is (540, 960), the button is moved down by
  // 600 to (540, 360), and the scale of 0.5 halves both. Press and release may fall within one
  // frame and still count as a click.
  in.PointerDown(0, {270, 180});
  in.PointerUp(0, {270, 180});
  engine.Step(0.02f);
  auto* choice = engine.Assets().Find<SharedValue<std::string>>("Choice");
  ASSERT_NE(choice, nullptr);
  // The click reached the asset through the authored onClick entry, which names the asset, the
  // call and its argument, without any code written for this screen.
  EXPECT_EQ(choice->Value(), "buy");

  // Choosing the axe turns the sword off.
  auto* sword = engine.Scenes().ActiveScene()->Find("Canvas/Panel/Sword")->GetComponent<Toggle>();
  auto* axe = engine.Scenes().ActiveScene()->Find("Canvas/Panel/Axe")->GetComponent<Toggle>();
  // The axe sits 200 to the right of the canvas centre, at (740, 960), which is (370, 480) on
  // screen. Both toggles name the panel's ToggleGroup by path, and that links them.
  in.PointerDown(0, {370, 480});
  in.PointerUp(0, {370, 480});
  engine.Step(0.02f);
  EXPECT_TRUE(axe->IsOn());
  EXPECT_FALSE(sword->IsOn());
  // A click on the toggle that is on keeps it on.
  in.PointerDown(0, {370, 480});
  in.PointerUp(0, {370, 480});
  engine.Step(0.02f);
  EXPECT_TRUE(axe->IsOn());
}

// A new engine must already know these kinds by name, before any content is loaded. The streamed
// name tells which one failed.
TEST(AuthoredScreenTest, EveryToolkitKindIsDescribed) {
  Engine engine;
  for (const char* kind : {"RectTransform", "Canvas", "CanvasGroup", "Image", "Text", "RectMask", "Button", "Toggle",
                           "ToggleGroup", "Slider", "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                           "EventSystem", "PhysicsRaycaster", "Camera", "SpriteRenderer", "LineRenderer",
                           "ParticleSystem"})
    EXPECT_NE(engine.Types().Find(std::string_view(kind)), nullptr) << kind;
}

TEST(SliderTest, PressAndDragSetTheValueInWholeNumbers) {
  uitest::UiScene ui;
  // The box spans x from 100 to 300, so a pointer's position along the slider is (x - 100) / 200.
  SceneObject& o = ui.Box(*ui.canvasObject, "Volume", 100, 0, 200, 40);
  auto& slider = o.AddComponent<Slider>();
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](const float& v) { heard.push_back(v); });
  // A quarter of 10 is 2.5, which rounds to the whole number 3.
  ui.Down({150, 20});  // a quarter along
  ui.Frame();
  // (152 - 100) / 200 * 10 = 2.6 also rounds to 3, so the value stays the same and the listener is
  // not called again.
  ui.MoveTo({152, 20});  // below the drag threshold, but a slider follows at once
  ui.Frame();
  // The position is 1.5 times the length, and the value stops at the maximum of 10.
  ui.MoveTo({400, 20});  // past the end
  ui.Frame();
  ui.Up({400, 20});
  ui.Frame();
  EXPECT_THAT(heard, testing::ElementsAre(3, 10));
  // Values set from code are held to the range as well: -4 becomes the minimum, 0.
  slider.SetValue(-4);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(slider.NormalizedValue(), 0);
}

}  // namespace
}  // namespace yg
