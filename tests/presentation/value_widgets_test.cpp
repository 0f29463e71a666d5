/*
 * Checks small display widgets by building a tiny scene from JSON text, changing the shared
 * values, events or widgets in it, and reading back what the components show. Each test makes its
 * own screen from a list of assets, a list of canvas objects and, for popups, a list of templates.
 * Where a check follows a change with no time stepped between, the widget has to react during the
 * change itself. Motion, easing, layout and dragging need frames, so those tests step time by
 * chosen amounts that fall clearly before or after the moment being checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "presentation/canvas_group_linker.h"
#include "presentation/fix_scroll_rect.h"
#include "presentation/image_filler.h"
#include "presentation/simple_toggle.h"
#include "presentation/delayed_slider.h"
#include "presentation/float_image_linker.h"
#include "presentation/int_delta_text_mesh.h"
#include "presentation/locked_ui.h"
#include "presentation/popup_text_mesh.h"
#include "presentation/string_list_text_mesh.h"
#include "platform/feedback.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

using test::CanvasScene;
using test::WidgetScreen;

// The ids are what the linkers in the scene and the tests look up, and the initial values 0.2 and
// 40 are what the gauges must show before any change.
constexpr const char* kGaugeAssets = R"([
  {"kind": "SharedValue<float>", "id": "Fill", "initialValue": 0.2},
  {"kind": "SharedValue<int>", "id": "Health", "initialValue": 40}])";

// Builds a bar that follows Fill and a slider that follows Health. The raw text is split in two so
// that the bar's delayedChangeValue can be written in from the argument; the slider's linker is
// the same in both variants.
std::string Gauge(bool eased) {
  return CanvasScene(kGaugeAssets, std::string(R"([
    {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Image", "type": "Filled"},
      {"kind": "FloatImageLinker", "image": {"object": "Canvas/Bar", "component": "Image"}, "imageProperty": "FillAmount",
       "eventReference": {"asset": "Fill"}, "variableReference": {"asset": "Fill"}, "delayedChangeValue": )") +
                         (eased ? "true" : "false") + R"(}]},
    {"name": "Slider", "components": [{"kind": "RectTransform"}, {"kind": "Slider", "maxValue": 100},
      {"kind": "IntSliderLinker", "slider": {"object": "Canvas/Slider", "component": "Slider"}, "sliderProperty": "Value",
       "eventReference": {"asset": "Health"}, "variableReference": {"asset": "Health"}}]}])");
}

// No frame is stepped between setting the values and reading the gauges, so both linkers must pass
// the value on while SetValue runs.
TEST(GaugeTest, WithoutEasingTheGaugeJumpsToEachValue) {
  WidgetScreen s(Gauge(false));
  auto& fill = s.Get<Image>("Canvas/Bar");
  auto& slider = s.Get<Slider>("Canvas/Slider");
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(slider.Value(), 40);
  s.Asset<SharedValue<float>>("Fill").SetValue(0.9f);
  s.Asset<SharedValue<int>>("Health").SetValue(65);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.9f);
  EXPECT_FLOAT_EQ(slider.Value(), 65);
}

TEST(GaugeTest, EasingFollowsTheCurveForOneSecondAndASecondChangeRestartsFromThePresentValue) {
  WidgetScreen s(Gauge(true));
  auto& fill = s.Get<Image>("Canvas/Bar");
  auto& value = s.Asset<SharedValue<float>>("Fill");
  // Longer than the one-second easing, so the bar is at rest on 0.2 before the measured change
  // begins.
  s.Seconds(1.1f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
  value.SetValue(1.0f);
  // The gap from 0.2 to 1.0 is 0.8, so after half a second the bar should stand near 0.2 + 0.4 =
  // 0.6.
  s.Seconds(0.5f);
  // Half way along an ease-in-out is half of the gap.
  EXPECT_NEAR(fill.FillAmount(), 0.6f, 0.02f);
  const float partly = fill.FillAmount();
  // Interrupts the first easing half way. The new one has to start from the fill on show, about
  // 0.6, and not from the 1.0 it was heading for; an ease-in has hardly moved after one frame, so
  // a jump would break the tolerance. lastValue holds that starting point.
  value.SetValue(0.0f);
  s.Frame();
  EXPECT_NEAR(fill.FillAmount(), partly, 0.02f);
  EXPECT_FLOAT_EQ(s.Get<FloatImageLinker>("Canvas/Bar").lastValue, partly);
  // Together with the frame above this passes the full second, so the bar must have landed exactly
  // on its target.
  s.Seconds(1.0f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
}

// The scene gives no speed, so the numbers pin the widget's default: the trail's right anchor
// closes by 1.0 of the bar's width per second. From 1.0 towards 5 / 10 = 0.5 it reaches 0.8 after
// 0.2 s.
TEST(DelayedSliderTest, TheTrailClosesAtMaxSpeedAndKeepsMovingInRealTimeWhilePaused) {
  for (bool unscaled : {false, true}) {
    WidgetScreen s(CanvasScene("[]", std::string(R"([
      {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Slider", "maxValue": 10, "value": 10},
        {"kind": "DelayedSlider", "slider": {"object": "Canvas/Bar", "component": "Slider"},
         "fillRect": {"object": "Canvas/Bar/Trail", "component": "RectTransform"}, "unscaledTime": )") +
                                          (unscaled ? "true" : "false") + R"(}],
       "children": [{"name": "Trail", "components": [{"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}]}]}])"));
    auto& trail = s.Get<RectTransform>("Canvas/Bar/Trail");
    EXPECT_EQ(trail.AnchorMax(), Vector2(1, 1));
    s.Get<Slider>("Canvas/Bar").SetValue(5);
    s.Seconds(0.2f);
    EXPECT_NEAR(trail.AnchorMax().x, 0.8f, 1e-4);
    // With game time stopped the scaled trail must stay at 0.8. The unscaled one goes on to 0.6,
    // and in the next 0.2 s it stops at 0.5, the slider's own position, instead of running on to
    // 0.4.
    s.engine.TimeScale().SetTimeScale(0);
    s.Seconds(0.2f);
    EXPECT_NEAR(trail.AnchorMax().x, unscaled ? 0.6f : 0.8f, 1e-4) << "unscaled " << unscaled;
    s.Seconds(0.2f);
    EXPECT_NEAR(trail.AnchorMax().x, unscaled ? 0.5f : 0.8f, 1e-4) << "unscaled " << unscaled;
  }
}

TEST(TextLabelTest, LabelsShowTheirValuesAsTheyChange) {
  WidgetScreen s(CanvasScene(R"([
      {"kind": "SharedValue<int>", "id": "Gold", "initialValue": 7},
      {"kind": "SharedValue<float>", "id": "Speed", "initialValue": 0.5},
      {"kind": "SharedValue<string>", "id": "Biome", "initialValue": "Midgard"},
      {"kind": "SharedStringList", "id": "Lines", "items": ["hail", "farewell"]}])",
                             R"([
      {"name": "Gold", "components": [{"kind": "RectTransform"}, {"kind": "Text"},
        {"kind": "IntTextMesh", "textMesh": {"object": "Canvas/Gold", "component": "Text"}, "pre": "Gold ", "event": {"asset": "Gold"}, "variable": "Gold"}]},
      {"name": "Delta", "components": [{"kind": "RectTransform"}, {"kind": "Text"},
        {"kind": "IntDeltaTextMesh", "textMesh": {"object": "Canvas/Delta", "component": "Text"}, "variable": "Gold", "format": "+#;-#;0"}]},
      {"name": "Speed", "components": [{"kind": "RectTransform"}, {"kind": "Text"},
        {"kind": "FloatTextMesh", "textMesh": {"object": "Canvas/Speed", "component": "Text"}, "event": {"asset": "Speed"}, "variable": "Speed"}]},
      {"name": "Biome", "components": [{"kind": "RectTransform"}, {"kind": "Text"},
        {"kind": "StringTextMesh", "textMesh": {"object": "Canvas/Biome", "component": "Text"}, "pre": "> ", "event": {"asset": "Biome"}, "variable": "Biome"}]},
      {"name": "Line", "components": [{"kind": "RectTransform"}, {"kind": "Text", "text": "old"},
        {"kind": "StringListTextMesh", "textMesh": {"object": "Canvas/Line", "component": "Text"}, "index": 1, "list": "Lines"}]}])"));
  // Looks the label up and reads it anew at each call, so every check sees the present text.
  auto text = [&](const char* path) { return s.Get<Text>(path).GetText(); };
  EXPECT_EQ(text("Canvas/Gold"), "Gold 7");
  EXPECT_EQ(text("Canvas/Delta"), "0");
  EXPECT_EQ(text("Canvas/Speed"), "0.5");
  EXPECT_EQ(text("Canvas/Biome"), "> Midgard");
  EXPECT_EQ(text("Canvas/Line"), "farewell");
  auto& gold = s.Asset<SharedValue<int>>("Gold");
  // The delta label compares with the value just before the change, not with the initial one: 7 to
  // 12 gives +5, and then 12 to 9 gives -3, where a difference from 7 would give +2.
  gold.SetValue(12);
  EXPECT_EQ(text("Canvas/Gold"), "Gold 12");
  EXPECT_EQ(text("Canvas/Delta"), "+5");
  gold.SetValue(9);
  EXPECT_EQ(text("Canvas/Delta"), "-3");
  s.Asset<SharedValue<float>>("Speed").SetValue(1.25f);
  EXPECT_EQ(text("Canvas/Speed"), "1.25");

  // An index at the list's count leaves the label empty and raises nothing.
  auto& line = s.Get<StringListTextMesh>("Canvas/Line");
  int raised = 0;
  line.OnUpdateText.AddListener([&](const std::string&) { ++raised; });
  // Indices count from zero, so 2 is the first one past the two items. Assigning the field is
  // followed by an explicit SetText, which is the call that rewrites the label.
  line.index = 2;
  line.SetText();
  EXPECT_EQ(text("Canvas/Line"), "");
  EXPECT_EQ(raised, 0);
  // A valid index after the bad one shows that the widget still works, and that the listener hears
  // of a text only when there is one to show.
  line.index = 0;
  line.SetText();
  EXPECT_EQ(text("Canvas/Line"), "hail");
  EXPECT_EQ(raised, 1);
}

// A pattern may have parts for positive, negative and zero values, split by semicolons. In the
// negative part the sign is literal and the digits are the magnitude, so -3 with "-#" gives "-3"
// and not "--3"; a pattern with a single part keeps the number's own sign, as -4 with "#" does.
// "#" shows nothing for zero, "000" pads 7 to "007", other characters are copied, and an empty
// pattern gives the plain number.
TEST(TextLabelTest, NumericPatterns) {
  struct Case {
    int value;
    const char* pattern;
    const char* shown;
  };
  for (const Case& c : {Case{5, "+#;-#;0", "+5"}, Case{-3, "+#;-#;0", "-3"}, Case{0, "+#;-#;0", "0"},
                        Case{-3, "", "-3"}, Case{-4, "#", "-4"}, Case{0, "#", ""}, Case{7, "000", "007"},
                        Case{12, "x#!", "x12!"}}) {
    std::string out;
    IntDeltaTextMesh::FormatNumber(c.value, c.pattern, out);
    EXPECT_EQ(out, c.shown) << c.value << " with \"" << c.pattern << "\"";
  }
}

// Both objects listen to the same LockNow event, but only Start names a locked value. Loose is the
// control: any change in its alpha would come from the event alone.
constexpr const char* kLockScreen = R"([
    {"name": "Start", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
      {"kind": "LockedUI", "lockedVariable": "Locked", "UpdateLockEvent": "LockNow",
       "images": [{"image": {"object": "Canvas/Start", "component": "Image"}, "alpha": 1, "lockedAlpha": 0.25}]}]},
    {"name": "Loose", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
      {"kind": "LockedUI", "UpdateLockEvent": "LockNow",
       "images": [{"image": {"object": "Canvas/Loose", "component": "Image"}, "alpha": 1, "lockedAlpha": 0.25}]}]}])";

TEST(LockedUITest, TheOverlayFollowsItsValueAndItsEventAndDoesNothingWithoutAValue) {
  WidgetScreen s(CanvasScene(R"([{"kind": "SharedValue<bool>", "id": "Locked", "initialValue": true},
                                 {"kind": "SharedEvent<bool>", "id": "LockNow"}])",
                             kLockScreen));
  auto alpha = [&](const char* path) { return s.Get<Image>(path).GetColor().a; };
  EXPECT_FLOAT_EQ(alpha("Canvas/Start"), 0.25f);
  s.Asset<SharedValue<bool>>("Locked").SetValue(false);
  EXPECT_FLOAT_EQ(alpha("Canvas/Start"), 1);
  // The value is false at this point, so the raise has to do two things: dim the image to its
  // locked alpha of 0.25 and write true back into the shared value.
  s.Asset<SharedEvent<bool>>("LockNow").Raise(true);
  EXPECT_FLOAT_EQ(alpha("Canvas/Start"), 0.25f);
  EXPECT_TRUE(s.Asset<SharedValue<bool>>("Locked").Value());
  // Without a locked value the overlay ignores its event too.
  EXPECT_FLOAT_EQ(alpha("Canvas/Loose"), 1);
}

TEST(SmallWidgetsTest, FillerCanvasGroupLinkerReversedLayoutAndToggle) {
  WidgetScreen s(CanvasScene(R"([{"kind": "SharedValue<bool>", "id": "LeftHanded"}])", R"([
      {"name": "Fill", "components": [{"kind": "RectTransform"}, {"kind": "Image", "type": "Filled"}, {"kind": "ImageFiller"},
        {"kind": "CanvasGroup"}, {"kind": "CanvasGroupLinker", "canvasGroup": {"object": "Canvas/Fill", "component": "CanvasGroup"}}]},
      {"name": "Row", "components": [{"kind": "RectTransform", "sizeDelta": [300, 100]}, {"kind": "HorizontalLayoutGroup"},
        {"kind": "BiDirBoolReferenceLinker", "bidirHorizontal": {"object": "Canvas/Row", "component": "HorizontalLayoutGroup"}, "isReverse": "LeftHanded"},
        {"kind": "SimpleToggle", "objectToToggle": "Canvas/Row/B"}],
       "children": [{"name": "A", "components": [{"kind": "RectTransform"}]}, {"name": "B", "components": [{"kind": "RectTransform"}]}]}])"));
  auto& filler = s.Get<ImageFiller>("Canvas/Fill");
  int full = 0;
  filler.OnFull.AddListener([&] { ++full; });
  // Just under full must not count as full; the event is raised only by the later call with
  // exactly 1.
  filler.UpdateFiller(0.999f);
  EXPECT_EQ(full, 0);
  filler.UpdateFiller(1);
  EXPECT_EQ(full, 1);
  EXPECT_FLOAT_EQ(s.Get<Image>("Canvas/Fill").FillAmount(), 1);

  auto& linker = s.Get<CanvasGroupLinker>("Canvas/Fill");
  // The linker ties taps to visibility: at alpha 0 the group neither reacts nor blocks what lies
  // behind it, while a faint 0.3 is enough to make it interactable again.
  linker.SetAlpha(0);
  EXPECT_FALSE(s.Get<CanvasGroup>("Canvas/Fill").Interactable());
  EXPECT_FALSE(s.Get<CanvasGroup>("Canvas/Fill").BlocksRaycasts());
  linker.SetAlpha(0.3f);
  EXPECT_TRUE(s.Get<CanvasGroup>("Canvas/Fill").Interactable());

  // Refreshes the canvas before reading, so the positions compared belong to the present layout
  // and not to an earlier one.
  auto x = [&](const char* path) {
    s.Get<Canvas>("Canvas").Refresh();
    return s.Get<RectTransform>(path).WorldRect().x;
  };
  s.Frame();
  EXPECT_LT(x("Canvas/Row/A"), x("Canvas/Row/B"));
  // LeftHanded is given no initial value and the first comparison relies on it starting as false,
  // with A left of B. Turning it on must swap their order without changing the children
  // themselves.
  s.Asset<SharedValue<bool>>("LeftHanded").SetValue(true);
  s.Frame();
  EXPECT_GT(x("Canvas/Row/A"), x("Canvas/Row/B"));

  s.Get<SimpleToggle>("Canvas/Row").Toggle();
  EXPECT_FALSE(s.Object("Canvas/Row/B").ActiveSelf());
  // With activated held at a constant false, a further call must leave B as the first toggle left
  // it, hidden.
  s.Get<SimpleToggle>("Canvas/Row").activated.UseConstant(false);
  s.Get<SimpleToggle>("Canvas/Row").Toggle();
  EXPECT_FALSE(s.Object("Canvas/Row/B").ActiveSelf());
}

// The card covers the top 200 units of a view 400 high, so a press at y = 300 lands on its button
// and not on bare scroll content. The drag must still reach the outer view.
TEST(FixScrollRectTest, ADragStartingOnANestedButtonScrollsTheOuterView) {
  WidgetScreen s(CanvasScene("[]", R"([
      {"name": "View", "components": [{"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 400]},
        {"kind": "Image"}, {"kind": "RectMask"},
        {"kind": "ScrollRect", "content": {"object": "Canvas/View/Content", "component": "RectTransform"}, "horizontal": false}],
       "children": [{"name": "Content", "components": [{"kind": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 1200]}],
         "children": [{"name": "Card", "components": [{"kind": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 200]},
           {"kind": "Image"}, {"kind": "Button"}, {"kind": "FixScrollRect"}]}]}]}])"));
  auto& content = s.Get<RectTransform>("Canvas/View/Content");
  // The scene text names no scroll view for the card, so the widget must have found the outer one
  // by itself.
  EXPECT_NE(s.Get<FixScrollRect>("Canvas/View/Content/Card").MainScroll(), nullptr);
  const float before = content.AnchoredPosition().y;
  Input& in = s.engine.GetInput();
  in.PointerDown(0, {200, 300});
  s.Frame();
  // Four moves of 50 carry the pointer from 300 to 500, beyond the view's top edge at 400, and the
  // drag must go on there. The content is 1200 high in a view of 400, leaving 800 to scroll, so
  // the expected 200 is not cut short by an end.
  for (int i = 1; i <= 4; ++i) {
    in.PointerMove(0, {200, 300.0f + 50.0f * static_cast<float>(i)});
    s.Frame();
  }
  in.PointerUp(0, {200, 500});
  s.Frame();
  EXPECT_NEAR(content.AnchoredPosition().y - before, 200, 1);
}

TEST(PopupTextMeshTest, NumberPopupsShowTheirSignScaleWithTheValueAndAreMadeAgainFromPutAwayCopies) {
  WidgetScreen s(CanvasScene("[]", R"([{"name": "Spawner", "components": [{"kind": "PopupTextMesh", "popupTemplate": "Popup",
       "spawnTransform": "Canvas/Spawner/At", "adaptiveScale": true}],
       "children": [{"name": "At", "position": [1, 2, 3], "components": []}]}])",
                             R"([{"id": "Popup", "root": {"name": "Popup", "components": [{"kind": "PopupMotion", "lifetime": 0.5, "rise": 1}],
       "children": [{"name": "Label", "components": [{"kind": "Text"}]}]}}])"));
  // popupObject, popupLabel and child refer to the popup made last, so they must be read before
  // the next spawn replaces them.
  auto& popups = s.Get<PopupTextMesh>("Canvas/Spawner");
  // The adaptive scale runs from 0.5 at zero to 2 at twenty: 12 gives 0.5 + 1.5 * 12 / 20 = 1.4.
  // The minus sign comes from add being off, and the popup takes the spawn point's position
  // without becoming its child.
  Transform* made = popups.SpawnPopup(12);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(popups.popupLabel->GetText(), "-12");
  EXPECT_EQ(popups.popupLabel->GetColor(), Color(1, 1, 1, 1));  // no inspector colour: the label keeps its own
  EXPECT_EQ(made->Parent(), nullptr);
  EXPECT_EQ(made->Position(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(made->LocalScale().x, 1.4f);
  EXPECT_NEAR((popups.child->GetTransform().Forward() - Vector3(0, 0, -1)).Magnitude(), 0, 1e-4);
  popups.add = true;
  // 25 lies past the top of the range, where the formula would give 2.375, so the scale is held at
  // 2.
  EXPECT_FLOAT_EQ(popups.SpawnPopup(25)->LocalScale().x, 2);
  EXPECT_EQ(popups.popupLabel->GetText(), "+25");
  EXPECT_FLOAT_EQ(popups.SpawnPopup(0)->LocalScale().x, 0.5f);
  // No time has passed since the first spawn, so none of the three could be reused and each needed
  // its own copy.
  EXPECT_EQ(popups.PoolSize(), 3u);
  // Once their motion has put them away, the next popups reuse them.
  s.Seconds(0.6f);
  popups.SpawnPopup(3);
  popups.SpawnPopup(4);
  EXPECT_EQ(popups.PoolSize(), 3u);
  // The last popup shows 4, which gives 0.5 + 0.3 = 0.8. A reused copy must therefore have its
  // scale set again, whatever value it showed before.
  EXPECT_FLOAT_EQ(popups.popupObject->GetTransform().LocalScale().x, 0.5f + 1.5f * 4 / 20)
      << popups.popupLabel->GetText();
}

}  // namespace
}  // namespace yg

namespace yg {
namespace {

TEST(InstanceLabelTest, ALabelFollowsItsObjectsOwnCopyOfTheValue) {
  WidgetScreen s(test::CanvasScene(R"([{"kind": "SharedValue<int>", "id": "Hp", "initialValue": 30}])", R"([
      {"name": "Foe", "components": [{"kind": "RectTransform"}, {"kind": "SharedValueInstance<int>", "base": "Hp"}, {"kind": "Text"},
        {"kind": "IntInstanceTextMesh", "textMesh": {"object": "Canvas/Foe", "component": "Text"},
         "instance": {"object": "Canvas/Foe", "component": "SharedValueInstance<int>"}}]}])"));
  auto& label = s.Get<Text>("Canvas/Foe");
  EXPECT_EQ(label.GetText(), "30");
  // The label is bound to the instance component on its own object, so changing the instance
  // updates the text at once, while the base asset only supplied the starting 30.
  s.Get<SharedValueInstance<int>>("Canvas/Foe").SetValue(12);
  EXPECT_EQ(label.GetText(), "12");
  // The shared base changing does not reach the copy's label.
  s.Asset<SharedValue<int>>("Hp").SetValue(99);
  EXPECT_EQ(label.GetText(), "12");
}

TEST(PopupTextMeshTest, PopupsThatOnlyHideWhenDoneAreShownAgainWithoutANewCopy) {
  WidgetScreen s(test::CanvasScene("[]", R"([{"name": "Spawner", "components": [{"kind": "PopupTextMesh", "popupTemplate": "Popup"}]}])",
                                   R"([{"id": "Popup", "root": {"name": "Popup", "components": [
       {"kind": "PopupMotion", "lifetime": 0.2, "rise": 0, "deactivateWhenDone": false}],
       "children": [{"name": "Label", "components": [{"kind": "Text"}]}]}}])"));
  auto& popups = s.Get<PopupTextMesh>("Canvas/Spawner");
  popups.SpawnPopup(std::string("hit"));
  // Kept to compare identity later: equal text would not tell a reused popup from a new copy.
  SceneObject* first = popups.popupObject.Get();
  // Past the 0.2 s lifetime the popup is finished but still active, only faded to alpha 0. The
  // pool therefore cannot judge by the active state alone whether a copy is free, and showing it
  // again has to restore its alpha to 1.
  s.Seconds(0.3f);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FLOAT_EQ(popups.popupLabel->GetColor().a, 0);
  popups.SpawnPopup(std::string("again"));
  EXPECT_EQ(popups.popupObject.Get(), first);
  EXPECT_EQ(popups.PoolSize(), 1u);
  EXPECT_FLOAT_EQ(popups.popupLabel->GetColor().a, 1);
  EXPECT_EQ(popups.popupLabel->GetText(), "again");
}

// The group stays at full alpha for 1 s after a change and fades over the next 0.5 s, so it is
// gone after 1.5 s. The delta label shares the object and the variable, so the flash shows the
// size of the change: 147 - 143 = +4.
TEST(ChangeFlashTest, AChangeShowsTheGroupForAMomentThenItFadesAway) {
  WidgetScreen s(CanvasScene(R"([{"kind": "SharedValue<int>", "id": "Gold", "initialValue": 143}])", R"([
      {"name": "Delta", "components": [{"kind": "RectTransform"}, {"kind": "Text"},
        {"kind": "IntDeltaTextMesh", "textMesh": {"object": "Canvas/Delta", "component": "Text"}, "variable": "Gold",
         "format": "+#;-#;0"},
        {"kind": "CanvasGroup"},
        {"kind": "ChangeFlash", "canvasGroup": {"object": "Canvas/Delta", "component": "CanvasGroup"}, "variable": "Gold",
         "shownFor": 1, "fadeFor": 0.5}]}])"));
  auto alpha = [&] { return s.Get<CanvasGroup>("Canvas/Delta").Alpha(); };
  EXPECT_EQ(alpha(), 0.0f) << "hidden until a change";
  auto& gold = s.Asset<SharedValue<int>>("Gold");
  gold.SetValue(147);
  s.Frame();
  EXPECT_EQ(s.Get<Text>("Canvas/Delta").GetText(), "+4");
  EXPECT_EQ(alpha(), 1.0f);
  s.Seconds(0.9f);
  EXPECT_EQ(alpha(), 1.0f) << "shown for a second";
  // About 1.3 s after the change, which is inside the fade between 1.0 and 1.5 s, so the alpha
  // must lie strictly between the two ends.
  s.Seconds(0.4f);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f) << "then fading";
  gold.SetValue(150);  // a change during the fade shows it again for a whole second
  s.Seconds(0.9f);
  EXPECT_EQ(alpha(), 1.0f);
  // 0.9 + 0.7 = 1.6 s after the second change, just past the end of the restarted fade.
  s.Seconds(0.7f);
  EXPECT_EQ(alpha(), 0.0f);
}

}  // namespace
}  // namespace yg
