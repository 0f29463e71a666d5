/*
 * Copies the world positions of the listed objects into a line renderer on the same object. The
 * renderer is looked up at creation and again by an update that finds it missing; without one the
 * update does nothing.
 */
#include "runmap/polyline_updater.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/render/line_renderer.h"

namespace yg {

void PolylineUpdater::OnCreated() { lRenderer = GetComponent<LineRenderer>(); }

void PolylineUpdater::UpdateLineRenderer() {
  if (!lRenderer) lRenderer = GetComponent<LineRenderer>();
  LineRenderer* line = lRenderer.Get();
  if (!line) return;
  // Sized before the loop so that renderer index i belongs to points[i]; an empty reference leaves
  // its index unset here without shifting the later ones.
  line->SetPositionCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    if (const SceneObject* o = points[i].Get()) line->SetPosition(static_cast<int>(i), o->GetTransform().Position());
}

void PolylineUpdater::Describe(KindBuilder<PolylineUpdater>& k) {
  k.Field("lRenderer", &PolylineUpdater::lRenderer);
  k.Field("points", &PolylineUpdater::points);
  k.Field("update", &PolylineUpdater::update);
  k.Op("UpdateLineRenderer", &PolylineUpdater::UpdateLineRenderer);
}

}  // namespace yg
