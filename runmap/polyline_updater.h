#pragma once
// PolylineUpdater: keeps a line renderer's points on the objects it joins, every frame while
// `update` is set.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace yg {

class LineRenderer;
class SceneObject;
template <typename T>
class KindBuilder;

class PolylineUpdater : public Component {
 public:
  static constexpr std::string_view kKindName = "PolylineUpdater";
  static void Describe(KindBuilder<PolylineUpdater>& k);

  // The line renderer of the same object, looked up when created.
  Ref<LineRenderer> lRenderer;
  std::vector<Ref<SceneObject>> points;
  bool update = true;

  // The renderer's points become the world positions of `points`, in order.
  void UpdateLineRenderer();

  void OnCreated() override;
  void OnFrame() override {
    if (update) UpdateLineRenderer();
  }
};

}  // namespace yg
