/*
 * Tests where interface elements end up, in which order a canvas lists them, what a pointer hits
 * and how rich text splits into runs. The layout tests build a fresh UiScene, set up transforms,
 * groups or layout components, and read the outcome back through WorldRect, Elements or Raycast.
 * Several change the tree after a first look, to check that the canvas brings its list up to date.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/ui_fixture.h"

namespace yg {
namespace {

using uitest::UiScene;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// A panel stretched over the right half with a 10 px margin, and in it a 40x20 badge anchored
// at the panel's top-right corner with its pivot at its own centre, pushed 5 px left.
struct NestedCase {
  int width, height;
  Rect panel, badge;
};

TEST(RectTransformTest, WorldRectsOfNestedElementsFollowAnchorsPivotsAndTheScreen) {
  // For 800x600 the panel's anchors span x 400 to 800, and the margins leave 410 to 790. Its
  // top-right corner is (790, 590), so the badge's centre is at (765, 590) and its bottom-left
  // corner at (745, 580). Half the badge sticks out above the panel: a parent does not confine its
  // children.
  const NestedCase cases[] = {
      {800, 600, {410, 10, 380, 580}, {745, 580, 40, 20}},
      {1080, 1920, {550, 10, 520, 1900}, {1070 - 25 - 20, 1910 - 10, 40, 20}},
      {100, 50, {60, 10, 30, 30}, {90 - 25 - 20, 40 - 10, 40, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    UiScene ui(c.width, c.height);
    SceneObject& panel = ui.canvasObject->CreateChild("Panel");
    auto& p = panel.AddComponent<RectTransform>();
    p.SetAnchorMin({0.5f, 0});
    p.SetAnchorMax({1, 1});
    p.SetOffsetMin({10, 10});
    p.SetOffsetMax({-10, -10});
    SceneObject& badge = panel.CreateChild("Badge");
    auto& b = badge.AddComponent<RectTransform>();
    b.SetAnchorMin({1, 1});
    b.SetAnchorMax({1, 1});
    b.SetPivot({0.5f, 0.5f});
    // The position places the pivot, here the centre: half the badge's width, 20 px, plus the 5 px
    // gap to the panel's right edge.
    b.SetAnchoredPosition({-25, -0});
    b.SetSizeDelta({40, 20});
    ExpectRect(p.WorldRect(), c.panel.x, c.panel.y, c.panel.width, c.panel.height);
    ExpectRect(b.WorldRect(), c.badge.x, c.badge.y, c.badge.width, c.badge.height);
    // The canvas's element list carries the same rectangles.
    const auto& elements = ui.canvas->Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[2].object, &badge);
    ExpectRect(elements[2].worldRect, c.badge.x, c.badge.y, c.badge.width, c.badge.height);
  }
}

TEST(RectTransformTest, OffsetsAreAnotherViewOfPositionAndSize) {
  UiScene ui;
  auto& rt = ui.canvasObject->CreateChild("E").AddComponent<RectTransform>();
  // The size is the difference of the offsets, 30 - -10 = 40. The pivot then lies at -10 + 0.25 *
  // 40 = 0 across and -30 + 0.75 * 40 = 0 up, which is the anchored position.
  rt.SetPivot({0.25f, 0.75f});
  rt.SetOffsetMin({-10, -30});
  rt.SetOffsetMax({30, 10});
  EXPECT_EQ(rt.SizeDelta(), Vector2(40, 40));
  EXPECT_EQ(rt.AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(rt.OffsetMin(), Vector2(-10, -30));
  EXPECT_EQ(rt.OffsetMax(), Vector2(30, 10));
}

TEST(CanvasTest, ReferenceResolutionScalesTheCanvasAndPointerHitsFollow) {
  UiScene ui(540, 960);  // half the reference size
  ui.canvas->referenceResolution = {1080, 1920};
  ui.canvas->matchWidthOrHeight = 0.5f;
  // Both ratios are 0.5 (540 / 1080 and 960 / 1920), so the weight between them makes no
  // difference yet.
  EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
  ExpectRect(ui.canvas->CanvasRect(), 0, 0, 1080, 1920);
  SceneObject& box = ui.Box(*ui.canvasObject, "Box", 100, 100, 200, 200);
  RaycastResult hit;
  EXPECT_TRUE(ui.canvas->Raycast({60, 60}, hit));  // (120, 120) in canvas pixels
  EXPECT_EQ(hit.gameObject.Get(), &box);
  // (40, 40) is (80, 80) in canvas pixels, short of the box's corner at 100.
  EXPECT_FALSE(ui.canvas->Raycast({40, 40}, hit));
  // A screen of another aspect: width and height weigh in equally.
  ui.engine.GetScreen().width = 1080 * 2;
  // The width ratio is now 2 and the height ratio 0.5. Equal weights give their geometric mean, 1,
  // where a plain average would give 1.25.
  EXPECT_NEAR(ui.canvas->ScaleFactor(), std::sqrt(2.0f * 0.5f), 1e-5f);
}

TEST(CanvasTest, DrawsInHierarchyOrderAndCanvasesBySortOrder) {
  UiScene ui;
  SceneObject& a = ui.Box(*ui.canvasObject, "A", 0, 0, 10, 10);
  ui.Box(a, "A1", 0, 0, 5, 5);
  ui.Box(*ui.canvasObject, "B", 0, 0, 10, 10);
  std::vector<std::string> names;
  for (const auto& e : ui.canvas->Elements()) names.push_back(e.object->Name());
  // Depth first: A1 follows its parent A and comes before A's sibling B.
  EXPECT_THAT(names, testing::ElementsAre("Canvas", "A", "A1", "B"));

  SceneObject& overlay = ui.engine.CreateObject("Overlay");
  overlay.AddComponent<RectTransform>();
  auto& top = overlay.AddComponent<Canvas>();
  top.SetSortOrder(5);
  ui.canvas->SetSortOrder(10);
  EXPECT_THAT(ui.engine.Ui().Canvases(), testing::ElementsAre(&top, ui.canvas));
}

// Each canvas rebuilds for what changes under it; every kind of change must still reach it.
TEST(CanvasTest, EveryChangeUnderACanvasIsSeenAtItsNextLook) {
  UiScene ui;
  SceneObject& group = ui.Box(*ui.canvasObject, "Group", 0, 0, 100, 100, /*image=*/false);
  SceneObject& a = ui.Box(group, "A", 0, 0, 10, 10, /*image=*/false);
  SceneObject& otherObject = ui.engine.CreateObject("Other");
  otherObject.AddComponent<RectTransform>();
  Canvas& other = otherObject.AddComponent<Canvas>();
  SceneObject& b = ui.Box(otherObject, "B", 0, 0, 10, 10);
  const auto names = [](Canvas& c) {
    std::vector<std::string> out;
    for (const auto& e : c.Elements()) out.push_back(e.object->Name());
    return out;
  };
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "A"));
  EXPECT_THAT(names(other), testing::ElementsAre("Other", "B"));
  // The group and its child carry no Image, so the canvas has to notice the change without help
  // from a graphic.
  group.SetActive(false);  // elements with no graphic
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas"));
  group.SetActive(true);
  b.GetComponent<RectTransform>()->SetAnchoredPosition({40, 0});
  EXPECT_FLOAT_EQ(other.Elements()[1].worldRect.x, 40);
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "A"));
  // The list was read after the last move, so this move has to outdate it once more.
  b.GetComponent<RectTransform>()->SetAnchoredPosition({50, 0});  // the same element again
  EXPECT_FLOAT_EQ(other.Elements()[1].worldRect.x, 50);
  // Both canvases are affected: one gains B, at index 3 after Canvas, Group and A, and the other
  // must drop it.
  b.SetParent(&group, /*worldPositionStays=*/false);
  b.GetComponent<RectTransform>()->SetAnchoredPosition({60, 0});  // now under the other canvas
  EXPECT_FLOAT_EQ(ui.canvas->Elements()[3].worldRect.x, 60);
  EXPECT_THAT(names(other), testing::ElementsAre("Other"));
  b.SetParent(&otherObject, /*worldPositionStays=*/false);
  a.GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_FLOAT_EQ(ui.canvas->Elements()[2].worldRect.width, 20);
  ui.Box(a, "A1", 0, 0, 5, 5);
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "A", "A1"));
  // A canvas below a disabled canvas stays nested; a change under it still reaches it.
  ui.canvas->SetEnabled(false);
  // The inner canvas is added while the outer one is disabled. It must still count as nested, so
  // that the outer canvas lists its elements once it is enabled again.
  SceneObject& inner = ui.Box(group, "Inner", 0, 0, 10, 10, /*image=*/false);
  inner.AddComponent<Canvas>();
  SceneObject& c = ui.Box(inner, "C", 0, 0, 10, 10);
  ui.canvas->SetEnabled(true);
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "A", "A1", "Inner", "C"));
  c.SetActive(false);
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "A", "A1", "Inner"));
  ui.engine.Destroy(a);
  ui.Frame();
  EXPECT_THAT(names(*ui.canvas), testing::ElementsAre("Canvas", "Group", "Inner"));
}

TEST(CanvasTest, GroupsMultiplyAlphaAndInteractionDownTheTreeAndMasksClip) {
  UiScene ui;
  SceneObject& outer = ui.Box(*ui.canvasObject, "Outer", 0, 0, 100, 100);
  auto& g1 = outer.AddComponent<CanvasGroup>();
  g1.SetAlpha(0.5f);
  outer.AddComponent<RectMask>();
  SceneObject& inner = ui.Box(outer, "Inner", 50, 50, 100, 100);
  auto& g2 = inner.AddComponent<CanvasGroup>();
  g2.SetAlpha(0.5f);
  g2.SetInteractable(false);
  inner.AddComponent<Button>();
  const auto& e = ui.canvas->Elements();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_FLOAT_EQ(e[1].alpha, 0.5f);
  EXPECT_FLOAT_EQ(e[2].alpha, 0.25f);
  // The inner group's setting works downwards only, so the outer element stays interactable.
  EXPECT_TRUE(e[1].interactable);
  EXPECT_FALSE(e[2].interactable);
  EXPECT_TRUE(e[2].clipped);
  // The inner box spans 50 to 150 and the mask 0 to 100; clip holds the whole mask rectangle and
  // not their overlap.
  ExpectRect(e[2].clip, 0, 0, 100, 100);
  // Outside the mask the inner element takes no hits.
  RaycastResult hit;
  // (75, 75) lies in both boxes and the inner one, listed later, takes the hit. (125, 125) lies in
  // the inner box but outside the mask.
  EXPECT_TRUE(ui.canvas->Raycast({75, 75}, hit));
  EXPECT_EQ(hit.gameObject.Get(), &inner);
  EXPECT_FALSE(ui.canvas->Raycast({125, 125}, hit));
  // A change is seen at the next look.
  g2.SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(ui.canvas->Elements()[2].alpha, 0.5f);
}

TEST(LayoutGroupTest, RowsAndColumnsPlaceChildrenWithPaddingSpacingAndOrder) {
  UiScene ui;
  SceneObject& row = ui.Box(*ui.canvasObject, "Row", 0, 0, 320, 100, false);
  auto& h = row.AddComponent<HorizontalLayoutGroup>();
  h.padding = {10, 10, 5, 5};
  h.spacing = 20;
  h.childControlWidth = true;
  h.childControlHeight = true;
  SceneObject& a = ui.Box(row, "A", 0, 0, 50, 50);
  SceneObject& b = ui.Box(row, "B", 0, 0, 50, 50);
  SceneObject& c = ui.Box(row, "C", 0, 0, 50, 50);
  // The groups place their children during the refresh, so the rectangles are read after it.
  ui.canvas->Refresh();
  // (320 - 20 padding - 40 spacing) / 3 = 86.67 each, full padded height 90.
  const float w = 260.0f / 3;
  ExpectRect(a.GetComponent<RectTransform>()->WorldRect(), 10, 5, w, 90);
  ExpectRect(b.GetComponent<RectTransform>()->WorldRect(), 10 + w + 20, 5, w, 90);
  ExpectRect(c.GetComponent<RectTransform>()->WorldRect(), 10 + 2 * (w + 20), 5, w, 90);
  h.reverseArrangement = true;
  // reverseArrangement is a plain field, so the change is reported by hand before the next
  // refresh.
  ui.engine.Ui().NoteChange();
  ui.canvas->Refresh();
  ExpectRect(c.GetComponent<RectTransform>()->WorldRect(), 10, 5, w, 90);

  SceneObject& column = ui.Box(*ui.canvasObject, "Column", 400, 0, 100, 300, false);
  auto& v = column.AddComponent<VerticalLayoutGroup>();
  v.spacing = 10;
  SceneObject& top = ui.Box(column, "Top", 0, 0, 40, 30);
  SceneObject& hidden = ui.Box(column, "Hidden", 0, 0, 40, 30);
  // An inactive child takes neither height nor spacing; otherwise Next would sit 40 px lower, at
  // 190.
  hidden.SetActive(false);
  SceneObject& next = ui.Box(column, "Next", 0, 0, 40, 30);
  ui.canvas->Refresh();
  // A column fills from its top edge: 300 - 30 = 270, then 270 - 10 - 30 = 230. Size control is
  // not turned on here, and the children keep their 40x30.
  ExpectRect(top.GetComponent<RectTransform>()->WorldRect(), 400, 270, 40, 30);
  ExpectRect(next.GetComponent<RectTransform>()->WorldRect(), 400, 230, 40, 30);
}

TEST(ScrollRectTest, NormalizedPositionMovesTheContentWithinTheViewport) {
  UiScene ui;
  SceneObject& view = ui.Box(*ui.canvasObject, "View", 0, 0, 100, 100);
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  SceneObject& content = ui.Box(view, "Content", 0, 0, 100, 400);
  scroll.content = content.GetComponent<RectTransform>();
  std::vector<Vector2> heard;
  scroll.onValueChanged.AddListener([&](const Vector2& v) { heard.push_back(v); });
  // At 0 the content's bottom meets the view's bottom, at 1 its top meets the view's top. The
  // content is 300 px taller than the view, so 1 puts its corner at 100 - 400 = -300.
  EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 0));
  scroll.SetVerticalNormalizedPosition(1);
  ExpectRect(content.GetComponent<RectTransform>()->WorldRect(), 0, -300, 100, 400);
  EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 1));
  // A drag down by 150 px moves the content down, stopping where it still covers the view.
  ui.Drag({50, 50}, {50, -100});
  ExpectRect(content.GetComponent<RectTransform>()->WorldRect(), 0, -300, 100, 400);
  ui.Drag({50, 50}, {50, 200});
  // Up by 150 of the 300 px of travel: -300 + 150 = -150, which is half way.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-4f);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back().y, 0.5f, 1e-4f);
}

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;  // text|b|i|colour-hex-or-none|size
  };
  // A percentage scales the size, so 50% of 36 is 18. A closing tag ends its own style even where
  // tags overlap, as </b> does inside <i>. Unknown tags and lone < signs stay as text. A colour
  // that cannot be read leaves its opening tag in the text, while the closing tag is still
  // removed. A tag left open lasts to the end.
  const Case cases[] = {
      {"plain", {"plain|0|0|-|36"}},
      {"a <b>bold</b> word", {"a |0|0|-|36", "bold|1|0|-|36", " word|0|0|-|36"}},
      {"<color=#ff0000>red <size=50%>small</size></color>!",
       {"red |0|0|ff0000|36", "small|0|0|ff0000|18", "!|0|0|-|36"}},
      {"<b><i>both</b> i</i>", {"both|1|1|-|36", " i|0|1|-|36"}},
      {"1 < 2 and <wave>x</wave>", {"1 < 2 and <wave>x</wave>|0|0|-|36"}},
      {"<color=nope>x</color>", {"<color=nope>x|0|0|-|36"}},
      {"<size=24>big", {"big|0|0|-|24"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextRun base;
    base.size = 36;
    std::vector<TextRun> runs;
    ParseRichText(c.text, base, runs);
    std::vector<std::string> got;
    for (const auto& r : runs) {
      char hex[8] = "-";
      // Adding 0.5 before the cast rounds to the nearest value, so a channel slightly under a
      // whole number is not cut down by one.
      if (r.hasColor)
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", static_cast<int>(r.color.r * 255 + 0.5f),
                      static_cast<int>(r.color.g * 255 + 0.5f), static_cast<int>(r.color.b * 255 + 0.5f));
      got.push_back(r.text + "|" + (r.bold ? "1" : "0") + "|" + (r.italic ? "1" : "0") + "|" + hex + "|" +
                    std::to_string(static_cast<int>(r.size)));
    }
    EXPECT_EQ(got, c.runs);
  }
  Engine engine;
  auto& label = engine.CreateObject("Label").AddComponent<Text>();
  label.SetText("<b>9</b> gold");
  EXPECT_EQ(label.PlainText(), "9 gold");
  label.SetRichText(false);
  EXPECT_EQ(label.PlainText(), "<b>9</b> gold");
}

}  // namespace
}  // namespace yg
