/*
 * Draws all branches ahead of the player in three passes. Markers are first placed on a fixed
 * column grid, then the direct choices are taken out, sorted by column and spaced again by their
 * count, and lastly the lines are made. Lines come last because connecting updates them at once,
 * when the markers must already stand in their final places. The marker dictionary carries the
 * state between the passes.
 */
#include "runmap/map_rendering_no_centered.h"

#include <algorithm>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/render/sprite_renderer.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {

MapRenderingNoCentered::NodeList MapRenderingNoCentered::GetNodesFrom(const Node& node) const {
  NodeList result;
  const auto* current = CurrentMap();
  if (!current) return result;
  NodeList first = (*current)->GetOutgoingNodes(node.point);
  // Copied before `first` is moved into the successor walk, so the direct choices lead the result.
  result = first;
  AddSuccessors(std::move(first), result);
  return result;
}

void MapRenderingNoCentered::RenderMap() {
  Clear();
  if (!targetTransform) {
    LogWarning("MapRenderingNoCentered has no targetTransform");
    return;
  }
  SceneObject& root = CreateRoot();
  GetXCenter();
  const int p = PlayerLayer();
  const NodeObject* player = playerNode.Get();
  const NodeList nodes = player && player->node ? GetNodesFrom(*player->node) : NodeList{};
  // The number of direct choices, which selects the spacing used further down.
  const int k = static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n->point.y == p + 1; }));
  for (const auto& node : nodes) {
    SceneObject& marker = root.CreateChild("Map Node");
    // Columns are measured from a fixed 1.5, so columns 1 and 2 land at -0.5 and 0.5 times
    // spacing.x. Direct choices receive a new position later.
    marker.GetTransform().SetLocalPosition({(static_cast<float>(node->point.x) - 1.5f) * spacing.x,
                                            static_cast<float>(node->point.y - (p + 1)) * spacing.y, 0});
    const NodeBlueprint* kind = node->blueprint.Get();
    if (kind && kind->mapTemplate) {
      if (SceneObject* made = Place(kind->mapTemplate.Get(), marker)) {
        const bool first = node->point.y == p + 1;
        nodeScale = templatesSize * (first ? firstNodeScale : 1.0f);
        made->GetTransform().SetLocalScale(made->GetTransform().LocalScale() * nodeScale);
        nodeColor = first ? firstNodeColor : Color(1, 1, 1, 1);
        // The tint goes to the sprite on the template's first child; without such a child or
        // sprite, only the scale applies.
        if (made->ChildCount() > 0)
          if (auto* sprite = made->Child(0).GetComponent<SpriteRenderer>()) {
            templateImageComponent = sprite;
            sprite->color = nodeColor;
          }
      }
    }
    nodeDictionnary.emplace_back(node->point, &marker);
  }

  // The direct choices, in column order, spread around x = 0.
  std::vector<std::pair<Point, Ref<SceneObject>>> choices;
  // Moves the direct choices out of the dictionary; erase returns the following entry, so the
  // iterator advances only in the other branch.
  for (auto it = nodeDictionnary.begin(); it != nodeDictionnary.end();)
    if (it->first.y == p + 1) {
      choices.push_back(*it);
      it = nodeDictionnary.erase(it);
    } else {
      ++it;
    }
  std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
  // One choice sits at 0 (0 + 1 - 1), two at -0.5 and 0.5 (a = 1, b = 1.5), and three at -1, 0 and
  // 1 (a = 0, b = 1), each times spacing.x.
  const float a = k == 1 || k == 2 ? 1.0f : 0.0f;
  const float b = k == 2 ? 1.5f : 1.0f;
  for (size_t j = 0; j < choices.size(); ++j) {
    if (SceneObject* marker = choices[j].second.Get())
      marker->GetTransform().SetLocalPosition({(static_cast<float>(j) + a - b) * spacing.x, 0, 0});
    nodeDictionnary.push_back(choices[j]);
  }
  root.GetTransform().SetLocalRotation(Quaternion::Identity());

  const auto* current = CurrentMap();
  if (!current) return;
  const size_t recorded = nodeDictionnary.size();
  for (size_t i = 0; i < recorded; ++i) {
    const Point at = nodeDictionnary[i].first;
    SceneObject* marker = nodeDictionnary[i].second.Get();
    if (!marker || at.y == p + stepsToShow) continue;
    if (!(*current)->GetNode(at)) continue;
    // A successor without a marker gets no line.
    for (const auto& o : (*current)->GetOutgoingNodes(at))
      if (SceneObject* to = Marker(GetPoint(o->position))) Connect(lineTemplate.Get(), *marker, to);
  }
}

void MapRenderingNoCentered::Describe(KindBuilder<MapRenderingNoCentered>& k) {
  k.Base<MapRenderingBase>();
  k.Field("firstNodeScale", &MapRenderingNoCentered::firstNodeScale);
  k.Field("firstNodeColor", &MapRenderingNoCentered::firstNodeColor);
  k.Field("transformToReposition", &MapRenderingNoCentered::transformToReposition);
}

}  // namespace yg
