/*
 * Turns the current run map into interface elements on a grid stretched to the panel's size. Draw
 * builds the tree and remembers its root and the marker's image; UpdatePlayerNode then moves only
 * the marker, and Clear drops the tree and both references. Positions are worked out from the
 * panel when asked for, so a drawn picture keeps its old layout after a resize until it is cleared
 * and drawn again.
 */
#include "runmap/ui_map.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/math/det_math.h"
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"
#include "runmap/ui_drawing.h"

namespace yg {

// The x scale stands for both axes, VerticalOffset included.
float UIMap::ScaleFactor() const { return GetTransform().LocalScale().x; }

float UIMap::IconSize() const { return iconSize * ScaleFactor(); }

// Column spacing that leaves half an icon free at either side: a panel 1000 wide with icons of 100
// and 7 columns gives 900 / 6 = 150, so the centres run from 50 to 950 at scale 1. Without a map,
// config or panel it is 0 and the columns fall together.
float UIMap::HorizontalOffset() const {
  const MapObject* holder = map.Get();
  const MapConfig* config = holder && holder->Map() ? holder->Map()->Config() : nullptr;
  const RectTransform* panel = GetComponent<RectTransform>();
  if (!config || !panel) return 0;
  return (panel->SizeDelta().x - iconSize) / static_cast<float>(config->GridWidth() - 1) * ScaleFactor();
}

// The same spacing for layers, counted from the config's layer list rather than from the nodes
// present.
float UIMap::VerticalOffset() const {
  const MapObject* holder = map.Get();
  const MapConfig* config = holder && holder->Map() ? holder->Map()->Config() : nullptr;
  const RectTransform* panel = GetComponent<RectTransform>();
  if (!config || !panel) return 0;
  return (panel->SizeDelta().y - iconSize) / static_cast<float>(config->layers.size() - 1) * ScaleFactor();
}

// Uses the node's float position, not its grid point, so authored content can place a node between
// columns or layers.
Vector2 UIMap::GridPosition(const Node& n) const {
  const float half = IconSize() * 0.5f;
  return {half + n.position.x * HorizontalOffset(), half + n.position.y * VerticalOffset()};
}

// Without a parent the object is created by the engine directly; `rect` is overwritten in either
// case.
SceneObject& UIMap::CreateEmptyUI(const std::string& name, SceneObject* parent, RectTransform*& rect) {
  SceneObject& o = parent ? parent->CreateChild(name) : GetEngine().CreateObject(name);
  rect = &o.AddComponent<RectTransform>();
  rect->SetSizeDelta(Vector2::zero);
  rect->SetAnchoredPosition(Vector2::zero);
  return o;
}

SceneObject& UIMap::CreateEmptyUI(const std::string& name, SceneObject* parent) {
  RectTransform* rect = nullptr;
  return CreateEmptyUI(name, parent, rect);
}

namespace {
// Black or white, whichever reads better on an icon of colour `c` (by relative luminance).
Color GlyphColourOn(const Color& c) {
  // Undoes the sRGB curve, because luminance weights apply to linear light. The test below
  // compares contrast against black and white and turns dark above a luminance of about 0.18: a
  // mid grey of 0.5 comes to about 0.21 and gets the dark glyph.
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : det::Pow((v + 0.055f) / 1.055f, 2.4f); };
  const float l = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  return (l + 0.05f) / 0.05f > 1.05f / (l + 0.05f) ? Color(0.05f, 0.05f, 0.05f, 1) : Color(1, 1, 1, 1);
}
}  // namespace

void UIMap::Draw() {
  const MapObject* holder = map.Get();
  if (!holder || !holder->Map()) {
    LogWarning("UIMap has no map to draw");
    return;
  }
  const yg::Map& current = *holder->Map();
  RectTransform* rect = nullptr;
  // Both anchors go to the parent's zero corner, the point from which GridPosition measures.
  SceneObject& elements = CreateEmptyUI("Map Elements", originTransform ? &originTransform->Owner() : &Owner(), rect);
  rect->SetAnchorMin(Vector2::zero);
  rect->SetAnchorMax(Vector2::zero);
  MapElements = &elements;
  // The groups are made from back to front: lines, way frames, icons, and the player marker last.
  SceneObject& lines = CreateEmptyUI("Lines", &elements);
  SceneObject& wayFrames = CreateEmptyUI("Ways", &elements);
  SceneObject& nodes = CreateEmptyUI("Nodes", &elements);
  const float size = IconSize();
  const NodeObject* standing = playerNode.Get();
  // Compared by address below, so a player node left over from an earlier map matches no node here
  // and no way is highlighted.
  const Node* here = standing && standing->node ? standing->node.get() : nullptr;
  for (const auto& node : current.Nodes()) {
    RectTransform* nodeRect = nullptr;
    SceneObject& icon = CreateEmptyUI("Node", &nodes, nodeRect);
    nodeRect->SetSizeDelta({size, size});
    nodeRect->SetAnchoredPosition(GridPosition(*node));
    auto& image = icon.AddComponent<Image>();
    image.SetRaycastTarget(false);
    if (const NodeBlueprint* kind = node->blueprint.Get()) {
      image.SetSprite(kind->mapIcon);
      image.SetColor(kind->mapIconColor);
      if (!kind->mapIconGlyph.empty()) {
        RectTransform* glyphRect = nullptr;
        SceneObject& glyph = CreateEmptyUI("Glyph", &icon, glyphRect);
        // Anchors from zero to one with no size delta stretch the label over the whole icon.
        glyphRect->SetAnchorMin(Vector2::zero);
        glyphRect->SetAnchorMax(Vector2::one);
        auto& label = glyph.AddComponent<Text>();
        label.SetText(kind->mapIconGlyph);
        label.SetFontSize(size * 0.6f);
        label.alignment = Text::Alignment::MiddleCenter;
        label.SetColor(GlyphColourOn(kind->mapIconColor));
        label.SetRaycastTarget(false);
      }
    }
    // Connections hold points, so each is looked up on the map; one that finds no node draws
    // nothing.
    for (Point p : node->outgoingPoints)
      if (auto target = current.GetNode(p)) {
        // The line and frame colours are tested separately, so either highlight can be used
        // without the other.
        const bool way = node.get() == here && wayLineColor.a > 0;
        SceneObject& line = UIDrawing::DrawLine(GridPosition(*node), GridPosition(*target), lines,
                                                way ? wayLineColor : lineColor, way ? lineSize * 1.5f : lineSize);
        if (auto* lineImage = line.GetComponent<Image>()) lineImage->SetRaycastTarget(false);
        if (node.get() == here && wayColor.a > 0) {
          RectTransform* frameRect = nullptr;
          SceneObject& frame = CreateEmptyUI("Way", &wayFrames, frameRect);
          // An icon of 100 gets a frame of 135, which shows 17.5 on each side.
          frameRect->SetSizeDelta({size * 1.35f, size * 1.35f});
          frameRect->SetAnchoredPosition(GridPosition(*target));
          auto& frameImage = frame.AddComponent<Image>();
          frameImage.SetColor(wayColor);
          frameImage.SetRaycastTarget(false);
        }
      }
  }
  RectTransform* playerRect = nullptr;
  SceneObject& marker = CreateEmptyUI("PlayerNode", &elements, playerRect);
  playerRect->SetSizeDelta({size, size});
  auto& image = marker.AddComponent<Image>();
  image.SetSprite(playerSprite);
  image.SetColor(playerSpriteColor);
  image.SetRaycastTarget(false);
  // Must be set before UpdatePlayerNode, which returns early without a marker image.
  playerImage = &image;
  UpdatePlayerNode();
}

// Hides the tree first because destruction waits for the frame's end. With the references emptied,
// a repeated call does nothing, while playerPosition_ keeps its last value.
void UIMap::Clear() {
  if (SceneObject* elements = MapElements.Get()) {
    elements->SetActive(false);
    GetEngine().Destroy(*elements);
  }
  MapElements = nullptr;
  playerImage = nullptr;
}

// With no player node the marker stays where it is, which right after Draw is the zero corner.
void UIMap::UpdatePlayerNode() {
  Image* marker = playerImage.Get();
  const NodeObject* player = playerNode.Get();
  if (!marker || !player || !player->node) return;
  playerPosition_ = GridPosition(*player->node);
  if (auto* rect = marker->GetComponent<RectTransform>()) rect->SetAnchoredPosition(playerPosition_);
}

// MapElements and playerImage are left out because Draw fills them at run time.
void UIMap::Describe(KindBuilder<UIMap>& k) {
  k.Field("map", &UIMap::map);
  k.Field("playerNode", &UIMap::playerNode);
  k.Field("playerSprite", &UIMap::playerSprite);
  k.Field("playerSpriteColor", &UIMap::playerSpriteColor);
  k.Field("lineColor", &UIMap::lineColor);
  k.Field("lineSize", &UIMap::lineSize);
  k.Field("iconSize", &UIMap::iconSize);
  k.Field("wayLineColor", &UIMap::wayLineColor);
  k.Field("wayColor", &UIMap::wayColor);
  k.Field("originTransform", &UIMap::originTransform);
  k.Op("Draw", &UIMap::Draw);
  k.Op("Clear", &UIMap::Clear);
  k.Op("UpdatePlayerNode", &UIMap::UpdatePlayerNode);
}

}  // namespace yg
