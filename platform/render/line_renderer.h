#pragma once
// LineRenderer: a polyline through its points, in world space or in its object's space
// (data only; a front end draws it).

#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

namespace yg {

class LineRenderer : public Renderer {
 public:
  static constexpr std::string_view kKindName = "LineRenderer";

  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color(1, 1, 1, 1);
  Color endColor = Color(1, 1, 1, 1);

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the point list (new points at the origin).
  void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  // Sets point `index`; an index outside the list is ignored.
  void SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = p;
  }
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero;
  }

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Renderer>();
    k.Field("positions", &LineRenderer::positions);
    k.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    k.Field("loop", &LineRenderer::loop);
    k.Field("startWidth", &LineRenderer::startWidth);
    k.Field("endWidth", &LineRenderer::endWidth);
    k.Field("startColor", &LineRenderer::startColor);
    k.Field("endColor", &LineRenderer::endColor);
  }
};

}  // namespace yg
