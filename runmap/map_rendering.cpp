/*
 * Draws one door's branch in two passes: first a marker per node, then the lines between markers.
 * The second pass looks its end points up in the dictionary the first one filled, so the order
 * matters. Node selection, placing and connecting come from the base class, which reads the map
 * and player node.
 */
#include "runmap/map_rendering.h"

#include <fmt/format.h>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {

void MapRendering::RenderMap() {
  Clear();
  if (!targetTransform) {
    LogWarning("MapRendering has no targetTransform");
    return;
  }
  SceneObject& root = CreateRoot();
  GetXCenter();
  const int p = PlayerLayer();
  const NodeList nodes = GetNodeFrom(doorIndex);
  // Subtracting this middle column puts the branch around x = 0: with columns 1 and 4 it is 2.5,
  // so they land at -1.5 and 1.5 times spacing.x.
  const float f = GetXOffset(nodes);
  for (const auto& node : nodes) {
    SceneObject& marker = root.CreateChild("Map Node");
    marker.GetTransform().SetLocalPosition({(static_cast<float>(node->point.x) - f) * spacing.x,
                                            static_cast<float>(node->point.y - (p + 1)) * spacing.y, 0});
    LogInfo(fmt::format("{}/{}", node->point.y, p));
    const NodeBlueprint* kind = node->blueprint.Get();
    if (kind && kind->mapTemplate) {
      // The first-node template only replaces a kind's own template; a kind without one gets a
      // bare marker even in the first layer.
      const Template* t = node->point.y == p + 1 && firstNodeTemplate ? firstNodeTemplate.Get() : kind->mapTemplate.Get();
      if (SceneObject* made = Place(t, marker))
        made->GetTransform().SetLocalScale(made->GetTransform().LocalScale() * templatesSize);
    }
    nodeDictionnary.emplace_back(node->point, &marker);
  }
  root.GetTransform().SetLocalRotation(Quaternion::Identity());

  const auto* current = CurrentMap();
  const NodeObject* player = playerNode.Get();
  if (!current) return;
  const size_t recorded = nodeDictionnary.size();
  for (size_t i = 0; i < recorded; ++i) {
    const Point at = nodeDictionnary[i].first;
    SceneObject* marker = nodeDictionnary[i].second.Get();
    // The deepest layer drawn has no markers beyond it to connect to: with p = 2 and stepsToShow =
    // 3, layers 3 to 5 are drawn and 5 starts no lines.
    if (!marker || at.y == p + stepsToShow) continue;
    const auto here = (*current)->GetNode(at);
    if (!here) continue;
    const bool own = player && player->node && player->node->point == at;
    const Template* t = own ? playerLineTemplate.Get() : lineTemplate.Get();
    for (const auto& o : (*current)->GetOutgoingNodes(at)) Connect(t, *marker, Marker(GetPoint(o->position)));
  }
}

void MapRendering::Describe(KindBuilder<MapRendering>& k) {
  k.Base<MapRenderingBase>();
  k.Field("playerLineTemplate", &MapRendering::playerLineTemplate);
  k.Field("firstNodeTemplate", &MapRendering::firstNodeTemplate);
}

}  // namespace yg
