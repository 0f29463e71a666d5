#pragma once
// MapRendering: draws, as 3D markers joined by lines, the branch of the run map behind one
// door: the node it leads to (at the local origin's layer) and a few layers of successors,
// centred on the middle of the columns used.

#include <string_view>

#include "runmap/map_rendering_base.h"

namespace yg {

class MapRendering : public MapRenderingBase {
 public:
  static constexpr std::string_view kKindName = "MapRendering";
  static void Describe(KindBuilder<MapRendering>& k);

  // Lines that start at the player's own node.
  Ref<Template> playerLineTemplate;
  // The marker of the node right behind the door, when set.
  Ref<Template> firstNodeTemplate;

  void RenderMap() override;
};

}  // namespace yg
