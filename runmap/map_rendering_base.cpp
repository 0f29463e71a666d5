/*
 * Supplies the steps a map drawing is assembled from. Node lookups walk the current map outward
 * from the player and return lists without changing anything. Drawing then goes through the shared
 * dictionary: Clear empties it, the derived RenderMap fills it with markers under the root, and
 * Marker finds them again by grid position when lines are connected. Clear must therefore come
 * before a new root is created.
 */
#include "runmap/map_rendering_base.h"

#include <algorithm>
#include <cmath>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"
#include "runmap/polyline_updater.h"

namespace yg {

// Points at the holder's own shared pointer, so callers dereference twice and should not keep the
// result across a change of map. An empty map counts as none.
const std::shared_ptr<yg::Map>* MapRenderingBase::CurrentMap() const {
  const MapObject* holder = map.Get();
  return holder && holder->Map() ? &holder->Map() : nullptr;
}

int MapRenderingBase::PlayerLayer() const {
  const NodeObject* player = playerNode.Get();
  if (useVirtualPlayerLayer || !player || !player->node) return virtualPlayerLayer;
  return player->node->point.y;
}

// Takes the last child until none is left, so destruction has to be immediate: the loop relies on
// the child count dropping each time.
void MapRenderingBase::Clear() {
  if (SceneObject* target = targetTransform.Get())
    while (target->ChildCount() > 0) GetEngine().DestroyImmediate(target->Child(target->ChildCount() - 1));
  nodeDictionnary.clear();
}

// Walks breadth first, one layer per step, and does nothing when stepsToShow is 1. Two nodes that
// both lead to (2, 5) yield that node once, because positions are gathered in `seen` before
// lookup. Positions without a node are dropped.
void MapRenderingBase::AddSuccessors(NodeList layer, NodeList& result) const {
  const auto* current = CurrentMap();
  if (!current) return;
  for (int step = 0; step < stepsToShow - 1; ++step) {
    std::vector<Point> seen;
    for (const auto& node : layer)
      if (node)
        for (Point p : node->outgoingPoints)
          if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    NodeList next;
    for (Point p : seen)
      if (auto n = (*current)->GetNode(p)) next.push_back(n);
    result.insert(result.end(), next.begin(), next.end());
    layer = std::move(next);
  }
}

// The index selects an entry of the player node's outgoingPoints, so with two ways out 0 and 1 are
// valid and others give an empty list. The door's node is included even when stepsToShow is below
// 1.
MapRenderingBase::NodeList MapRenderingBase::GetNodeFrom(int index) const {
  NodeList result;
  const auto* current = CurrentMap();
  const NodeObject* player = playerNode.Get();
  if (!current || !player || !player->node) return result;
  const Node& from = *player->node;
  if (index < 0 || index > from.NumberOfOutgoings() - 1) return result;
  auto first = (*current)->GetNode(from.outgoingPoints[static_cast<size_t>(index)]);
  if (!first) return result;
  result.push_back(first);
  if (stepsToShow - 1 <= 0) return result;
  AddSuccessors({first}, result);
  return result;
}

// Columns 1 and 4 give 1 + 3 * 0.5 = 2.5. The flag marks whether a node was seen yet, since column
// 0 is a valid value for both bounds.
float MapRenderingBase::GetXOffset(const NodeList& nodes) {
  bool any = false;
  int low = 0, high = 0;
  for (const auto& n : nodes) {
    if (!n) continue;
    low = any ? std::min(low, n->point.x) : n->point.x;
    high = any ? std::max(high, n->point.x) : n->point.x;
    any = true;
  }
  return any ? static_cast<float>(low) + static_cast<float>(high - low) * 0.5f : 0.0f;
}

MapRenderingBase::NodeList MapRenderingBase::GetNodesBetween(float fromLayer, float toLayer) const {
  NodeList result;
  if (const auto* current = CurrentMap())
    for (const auto& n : (*current)->Nodes())
      if (n->position.y >= fromLayer && n->position.y <= toLayer) result.push_back(n);
  return result;
}

// Turns a node's float position back into a grid key for Marker. Halves round away from zero, so
// 2.5 becomes 3.
Point MapRenderingBase::GetPoint(Vector2 point) {
  return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

// Integer division: width 5 gives 2. Having no current map at all also ends in the error and 0.
int MapRenderingBase::GetXCenter() const {
  const auto* current = CurrentMap();
  const MapConfig* config = current ? (*current)->Config() : nullptr;
  if (!config) {
    LogError("Couldn't find a MapConfig on the CurrentMap, please generate a new Map");
    return 0;
  }
  return config->GridWidth() / 2;
}

// Dereferences targetTransform unchecked, so callers test it first. `Map` here is the member
// holding the root, not the map class.
SceneObject& MapRenderingBase::CreateRoot() {
  SceneObject& root = targetTransform->CreateChild("Map");
  root.GetTransform().SetLocalPosition(Vector3::zero);
  Map = &root;
  return root;
}

SceneObject* MapRenderingBase::Marker(Point p) const {
  for (const auto& [point, marker] : nodeDictionnary)
    if (point == p) return marker.Get();
  return nullptr;
}

// Takes the marker's position at the time of the call, so the marker has to be placed beforehand.
SceneObject* MapRenderingBase::Place(const Template* t, SceneObject& marker) const {
  if (!t || !t->Root()) return nullptr;
  return &GetEngine().Instantiate(*t->Root(), marker.GetTransform().Position(), Quaternion::Identity(), &marker);
}

// The line becomes a child of its starting marker and so disappears with it on Clear. Both points
// are added before the explicit update, which needs the complete line.
void MapRenderingBase::Connect(const Template* t, SceneObject& from, SceneObject* to) const {
  SceneObject* line = t && t->Root() ? &GetEngine().Instantiate(*t->Root(), &from) : nullptr;
  if (!line) return;
  auto* updater = line->GetComponent<PolylineUpdater>();
  if (!updater) return;
  updater->points.emplace_back(&from);
  updater->points.emplace_back(to);
  updater->update = updateLineRenderers;
  updater->UpdateLineRenderer();
}

void MapRenderingBase::Describe(KindBuilder<MapRenderingBase>& k) {
  k.Field("map", &MapRenderingBase::map);
  k.Field("playerNode", &MapRenderingBase::playerNode);
  k.Field("lineTemplate", &MapRenderingBase::lineTemplate);
  k.Field("targetTransform", &MapRenderingBase::targetTransform);
  k.Field("templatesSize", &MapRenderingBase::templatesSize);
  k.Field("spacing", &MapRenderingBase::spacing);
  k.Field("stepsToShow", &MapRenderingBase::stepsToShow);
  k.Field("updateLineRenderers", &MapRenderingBase::updateLineRenderers);
  k.Field("useVirtualPlayerLayer", &MapRenderingBase::useVirtualPlayerLayer);
  k.Field("virtualPlayerLayer", &MapRenderingBase::virtualPlayerLayer);
  k.Field("doorIndex", &MapRenderingBase::doorIndex);
  k.Field("layerAdditifSpacing", &MapRenderingBase::layerAdditifSpacing);
  k.Op("RenderMap", &MapRenderingBase::RenderMap);
  k.Op("Clear", &MapRenderingBase::Clear);
}

}  // namespace yg
