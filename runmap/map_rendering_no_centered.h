#pragma once
// MapRenderingNoCentered: draws every branch that leaves the player's node, a few layers deep,
// with the player's direct choices spread evenly around the local origin and tinted.

#include <string_view>

#include "platform/math.h"
#include "runmap/map_rendering_base.h"

namespace yg {

class SpriteRenderer;

class MapRenderingNoCentered : public MapRenderingBase {
 public:
  static constexpr std::string_view kKindName = "MapRenderingNoCentered";
  static void Describe(KindBuilder<MapRenderingNoCentered>& k);

  float firstNodeScale = 1;
  Color firstNodeColor = Color(1, 0.9215686f, 0.0156863f, 1);
  float nodeScale = 1;
  Color nodeColor = Color(1, 1, 1, 1);
  Ref<SpriteRenderer> templateImageComponent;
  Ref<SceneObject> transformToReposition;

  // All outgoing nodes of `node` and up to stepsToShow - 1 layers of their successors.
  NodeList GetNodesFrom(const Node& node) const;
  void RenderMap() override;
};

}  // namespace yg
