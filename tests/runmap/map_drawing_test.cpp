#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/map_object.h"
#include "runmap/map_rendering.h"
#include "runmap/map_rendering_no_centered.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "runmap/polyline_updater.h"
#include "runmap/ui_map.h"
#include "runmap/ui_map_movement.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A hand-made map: every node listed with its outgoing columns on the next layer, a config of
// `width` columns and `layers` layers, one blueprint whose marker template has a sprite child.
struct DrawnMap {
  // Both node limits are set to `width`, so the config's grid is exactly that many columns wide.
  explicit DrawnMap(int width = 4, int layers = 5) {
    config.numberOfPreBossNodes = {1, width};
    config.minNumberOfStartingNodes = width;
    config.layers.resize(static_cast<size_t>(layers));
    auto markerRoot = engine.CreateDetached("Marker");
    markerRoot->CreateChild("Sprite").AddComponent<SpriteRenderer>();
    marker.SetRoot(std::move(markerRoot));
    auto lineRoot = engine.CreateDetached("Line");
    lineRoot->AddComponent<LineRenderer>();
    lineRoot->AddComponent<PolylineUpdater>();
    line.SetRoot(std::move(lineRoot));
    kind.mapTemplate = &marker;
    kind.mapIcon = "icon";
  }
  // Outgoing columns always refer to the next layer: {1, 2} with {0, 2} leads to (0, 3) and (2,
  // 3).
  void Add(Point p, std::vector<int> outgoingColumns) {
    auto node = std::make_shared<Node>(p, &kind);
    for (int x : outgoingColumns) node->AddOutgoing({x, p.y + 1});
    nodes.push_back(node);
  }
  // Derives the incoming links from the outgoing ones, so it must run after the last Add. A link
  // to a point without a node is simply not mirrored.
  void Finish() {
    for (auto& n : nodes)
      for (Point o : n->outgoingPoints)
        for (auto& m : nodes)
          if (m->point == o) m->AddIncoming(n->point);
    holder.SetMap(std::make_shared<Map>(nodes, &config));
  }
  // Looks the node up in the published map, hence only after Finish.
  void StandOn(Point p) { player.node = holder.Map()->GetNode(p); }

  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  MapConfig& config = engine.Assets().Create<MapConfig>("Config");
  NodeBlueprint& kind = engine.Assets().Create<NodeBlueprint>("Battle");
  Template& marker = engine.Assets().Create<Template>("MarkerTemplate");
  Template& line = engine.Assets().Create<Template>("LineTemplate");
  MapObject& holder = engine.Assets().Create<MapObject>("RunMap");
  NodeObject& player = engine.Assets().Create<NodeObject>("PlayerNode");
  Map::NodeList nodes;
};

// Layers 2 to 4 of a map: the player on (1, 2) with ways to columns 0 and 2.
void BuildBranches(DrawnMap& m) {
  m.Add({1, 2}, {0, 2});
  m.Add({0, 3}, {0, 1});
  m.Add({2, 3}, {1, 3});
  m.Add({0, 4}, {});
  m.Add({1, 4}, {});
  m.Add({3, 4}, {});
  m.Finish();
  m.StandOn({1, 2});
}

// Keeps the order in which the rendering recorded its markers, which the tests compare along with
// the positions.
std::vector<std::pair<Point, Vector3>> Markers(const MapRenderingBase& r) {
  std::vector<std::pair<Point, Vector3>> out;
  for (const auto& [p, marker] : r.nodeDictionnary) out.emplace_back(p, marker->GetTransform().LocalPosition());
  return out;
}

TEST(MapRenderingTest, ShowsTheBranchBehindADoorCentredAndJoinsOnlyTheLayersBeforeTheLast) {
  DrawnMap m;
  BuildBranches(m);
  SceneObject& board = m.engine.CreateObject("Board");
  SceneObject& target = board.CreateChild("Target");
  auto& r = board.AddComponent<MapRendering>();
  r.map = &m.holder;
  r.playerNode = &m.player;
  r.lineTemplate = &m.line;
  r.targetTransform = &target;
  r.spacing = {2, 3};
  r.stepsToShow = 2;
  // Doors index the player's outgoing ways from 0, so the two ways here are doors 0 and 1, and 2
  // below is past the end.
  r.doorIndex = 1;
  r.RenderMap();
  // Door 1 leads to (2, 3); its successors are (1, 4) and (3, 4); the middle column is 2.
  EXPECT_THAT(Markers(r), ElementsAre(Pair(Point(2, 3), Vector3(0, 0, 0)), Pair(Point(1, 4), Vector3(-2, 3, 0)),
                                      Pair(Point(3, 4), Vector3(2, 3, 0))));
  EXPECT_TRUE(m.log.Contains(LogLevel::Info, "3/2"));
  // One line per connection of the first shown layer, following its markers.
  std::vector<PolylineUpdater*> lines;
  target.GetComponentsInChildren(lines);
  // The two lines run from (2, 3) to (1, 4) and to (3, 4). The size is asserted first because
  // lines[1] is read next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->lRenderer->positions.back(), Markers(r)[2].second + board.GetTransform().Position());

  // Rendering again replaces the drawing; a door beyond the ways draws nothing.
  r.doorIndex = 2;
  r.RenderMap();
  // A single "Map" child shows that the earlier drawing was removed and not just covered by the
  // new one.
  EXPECT_EQ(target.ChildCount(), 1u);
  EXPECT_EQ(target.Child(0).Name(), "Map");
  EXPECT_TRUE(r.nodeDictionnary.empty());
}

// Deeper columns are measured from the middle of the 4-column grid, 1.5, so column 0 lands at (0 -
// 1.5) * 2 = -3 and column 3 at +3. The direct choices ignore their columns and spread evenly
// around 0.
TEST(MapRenderingTest, NoCenteredSpreadsTheDirectChoicesAndKeepsDeeperColumns) {
  DrawnMap m;
  m.Add({1, 2}, {0, 3});
  m.Add({0, 3}, {0});
  m.Add({3, 3}, {3});
  m.Add({0, 4}, {});
  m.Add({3, 4}, {});
  m.Finish();
  m.StandOn({1, 2});
  SceneObject& board = m.engine.CreateObject("Board");
  SceneObject& target = board.CreateChild("Target");
  auto& r = board.AddComponent<MapRenderingNoCentered>();
  r.map = &m.holder;
  r.playerNode = &m.player;
  r.lineTemplate = &m.line;
  r.targetTransform = &target;
  r.spacing = {2, 1};
  r.stepsToShow = 2;
  r.firstNodeScale = 1.5f;
  r.RenderMap();
  // Deeper nodes first (their recorded order), then the two choices at -0.5 and +0.5 spacing.
  EXPECT_THAT(Markers(r), ElementsAre(Pair(Point(0, 4), Vector3(-3, 1, 0)), Pair(Point(3, 4), Vector3(3, 1, 0)),
                                      Pair(Point(0, 3), Vector3(-1, 0, 0)), Pair(Point(3, 3), Vector3(1, 0, 0))));
  // Index 2 is the first direct choice, after the two deeper nodes. Its child is the marker made
  // from the template, whose own child carries the sprite.
  SceneObject* choice = r.nodeDictionnary[2].second.Get();
  const SceneObject& made = choice->Child(0);
  EXPECT_FLOAT_EQ(made.GetTransform().LocalScale().x, 1.5f);
  EXPECT_EQ(made.Child(0).GetComponent<SpriteRenderer>()->color, r.firstNodeColor);
  // The map without its config still draws, after the error.
  m.holder.Map()->SetConfig(nullptr);
  r.RenderMap();
  EXPECT_TRUE(m.log.Contains(LogLevel::Error, "Couldn't find a MapConfig on the CurrentMap, please generate a new Map"));
  EXPECT_EQ(r.nodeDictionnary.size(), 4u);
}

// A panel of the map screen on a canvas, 1000 x 900, drawing a 4-column, 5-layer map.
struct MapScreen : DrawnMap {
  MapScreen() {
    Add({1, 0}, {0, 3});
    Add({0, 1}, {0});
    Add({3, 1}, {3});
    for (int y = 2; y < 4; ++y) {
      Add({0, y}, {0});
      Add({3, y}, {y == 3 ? 1 : 3});
    }
    // Both nodes of layer 3 are redirected to the single last node at (1, 4). This has to happen
    // before Finish, which derives the incoming links from these lists.
    nodes.back()->outgoingPoints = {{1, 4}};
    nodes[nodes.size() - 2]->outgoingPoints = {{1, 4}};
    Add({1, 4}, {});
    Finish();
    StandOn({1, 0});
    SceneObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    SceneObject& panelObject = canvasObject.CreateChild("Panel");
    auto& rect = panelObject.AddComponent<RectTransform>();
    // Anchors and pivot in the bottom left corner make the panel's anchored position the place of
    // that corner, which keeps the expected numbers simple.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({1000, 900});
    screen = &panelObject.AddComponent<UIMap>();
    screen->map = &holder;
    screen->playerNode = &player;
    screen->originTransform = &rect;
    engine.Step(0.02f);
  }
  UIMap* screen = nullptr;
};

TEST(UIMapTest, NodesSitOnAGridThatFillsThePanelAndTheMarkerFollowsThePlayer) {
  MapScreen m;
  m.screen->UpdatePlayerNode();  // before Draw: no marker, nothing happens
  EXPECT_EQ(m.screen->PlayerPosition(), Vector2(0, 0));
  m.screen->Draw();
  SceneObject* nodes = m.screen->MapElements->Find("Nodes");
  ASSERT_NE(nodes, nullptr);
  std::vector<Vector2> placed;
  for (const auto& n : nodes->Children()) placed.push_back(n->GetComponent<RectTransform>()->AnchoredPosition());
  // Nodes stay 50 inside the panel's edges, leaving 900 / 3 = 300 between columns and 800 / 4 =
  // 200 between layers. Node (3, 1) is therefore at (50 + 900, 50 + 200).
  EXPECT_EQ(placed.front(), Vector2(350, 50));
  EXPECT_EQ(placed[2], Vector2(950, 250));
  EXPECT_EQ(placed.back(), Vector2(350, 850));
  // Lines are drawn under "Lines", before "Nodes", from centre to centre.
  SceneObject* lines = m.screen->MapElements->Find("Lines");
  ASSERT_EQ(lines->SiblingIndex(), 0);
  const auto* first = lines->Child(0).GetComponent<RectTransform>();
  // The line joins (350, 50) and (50, 250): it is placed at their midpoint and is as wide as the
  // distance between them.
  EXPECT_EQ(first->AnchoredPosition(), Vector2(200, 150));
  EXPECT_NEAR(first->SizeDelta().x, std::sqrt(300.0f * 300.0f + 200.0f * 200.0f), 1e-3);
  EXPECT_FALSE(lines->Child(0).GetComponent<Image>()->RaycastTarget());

  // The marker moves when asked to; the movement keeps it at its offset on screen.
  EXPECT_EQ(m.screen->PlayerPosition(), Vector2(350, 50));
  m.StandOn({3, 1});
  m.screen->UpdatePlayerNode();
  EXPECT_EQ(m.screen->PlayerPosition(), Vector2(950, 250));
  auto& follow = m.screen->Owner().AddComponent<UIMapMovement>();
  follow.UIMap = m.screen;
  follow.rectTransformMove = m.screen->GetComponent<RectTransform>();
  follow.offset = {500, 400};
  m.engine.Step(0.02f);
  // The panel is shifted by the offset minus the marker's position: 500 - 950 = -450 and 400 - 250
  // = 150.
  EXPECT_EQ(m.screen->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-450, 150));
}

TEST(UIMapTest, EachIconShowsItsKindsSpriteTintAndGlyphAndAKindlessNodeShowsNone) {
  MapScreen m;
  m.kind.mapIconColor = Color(0.7f, 0.2f, 0.1f, 1);
  m.kind.mapIconGlyph = "B";
  // Removed before Draw, since the icons take their look from the blueprint while being drawn.
  // Index 1 is node (0, 1), the second icon under "Nodes".
  m.nodes[1]->blueprint = nullptr;
  m.screen->Draw();
  SceneObject& nodes = *m.screen->MapElements->Find("Nodes");
  SceneObject& battle = nodes.Child(0);
  const auto* icon = battle.GetComponent<Image>();
  EXPECT_EQ(icon->sprite, "icon");
  EXPECT_EQ(icon->GetColor(), Color(0.7f, 0.2f, 0.1f, 1));
  ASSERT_EQ(battle.ChildCount(), 1u);
  const auto* glyph = battle.Child(0).GetComponent<Text>();
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->GetText(), "B");
  // The label covers its whole icon, so as a raycast target it would catch the pointer in the
  // icon's place.
  EXPECT_FALSE(glyph->RaycastTarget());
  // The label fills the icon.
  m.engine.Step(0.02f);
  EXPECT_EQ(battle.Child(0).GetComponent<RectTransform>()->WorldRect(), battle.GetComponent<RectTransform>()->WorldRect());
  SceneObject& kindless = nodes.Child(1);
  EXPECT_EQ(kindless.GetComponent<Image>()->sprite, "");
  // Without a blueprint the icon keeps plain white and gets no label child, even though the other
  // nodes are tinted.
  EXPECT_EQ(kindless.GetComponent<Image>()->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(kindless.ChildCount(), 0u);
}

}  // namespace
}  // namespace yg

namespace yg {
namespace {

// The ways onward from the player's node stand out: their lines in the ways' colour and
// thicker, their nodes framed; the rest keeps the plain line colour. A glyph reads on its icon.
TEST(UIMapTest, TheWaysOnwardAreMarkedAndGlyphsReadOnTheirIcons) {
  MapScreen m;
  m.kind.mapIconGlyph = "$";
  m.kind.mapIconColor = Color(0.8f, 0.6f, 0.1f, 1);  // a light gold: the glyph is dark on it
  m.screen->lineColor = Color(0.5f, 0.5f, 0.5f, 1);
  m.screen->wayLineColor = Color(1, 0.85f, 0.3f, 1);
  m.screen->wayColor = Color(1, 0.85f, 0.3f, 1);
  m.screen->Draw();
  SceneObject* ways = m.screen->MapElements->Find("Ways");
  ASSERT_NE(ways, nullptr);
  ASSERT_EQ(ways->ChildCount(), 2u) << "the node at (1, 0) leads to (0, 1) and (3, 1)";
  EXPECT_EQ(ways->Child(0).GetComponent<RectTransform>()->AnchoredPosition(), Vector2(50, 250));
  EXPECT_EQ(ways->Child(1).GetComponent<RectTransform>()->AnchoredPosition(), Vector2(950, 250));
  EXPECT_LT(ways->SiblingIndex(), m.screen->MapElements->Find("Nodes")->SiblingIndex()) << "frames under the icons";
  SceneObject& lines = *m.screen->MapElements->Find("Lines");
  int bright = 0;
  for (const auto& line : lines.Children()) {
    const Image* image = line->GetComponent<Image>();
    if (image->GetColor() == m.screen->wayLineColor) {
      ++bright;
      EXPECT_FLOAT_EQ(line->GetComponent<RectTransform>()->SizeDelta().y, m.screen->lineSize * 1.5f);
    } else {
      EXPECT_EQ(image->GetColor(), m.screen->lineColor);
    }
  }
  EXPECT_EQ(bright, 2);
  const Text* glyph = m.screen->MapElements->Find("Nodes")->Child(0).Child(0).GetComponent<Text>();
  EXPECT_LT(glyph->GetColor().r, 0.2f) << "dark on a light icon";
}

// Scrolling up and down only: the picture keeps its place across, the player's row at the offset.
TEST(UIMapTest, AMovementThatDoesNotFollowAcrossKeepsTheWholeWidthInView) {
  MapScreen m;
  m.screen->Draw();
  m.StandOn({3, 1});
  m.screen->UpdatePlayerNode();
  auto& follow = m.screen->Owner().AddComponent<UIMapMovement>();
  follow.UIMap = m.screen;
  follow.rectTransformMove = m.screen->GetComponent<RectTransform>();
  follow.offset = {-480, 300};
  follow.followHorizontally = false;
  m.engine.Step(0.02f);
  EXPECT_EQ(m.screen->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-480, 50));
}

}  // namespace
}  // namespace yg
