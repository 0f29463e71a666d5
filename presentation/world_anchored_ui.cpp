#include "presentation/world_anchored_ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace yg {

void WorldAnchoredUI::OnFirstRun() {
  if (!element.Get()) LogWarning("WorldAnchoredUI has no element to place");
}

void WorldAnchoredUI::SetShown(bool shown) {
  // Only a change of state touches the element: activation is not free.
  if (shown == shown_) return;
  shown_ = shown;
  if (RectTransform* rect = element.Get()) rect->Owner().SetActive(shown);
}

void WorldAnchoredUI::OnLateFrame() {
  RectTransform* rect = element.Get();
  if (!rect) return;
  SceneObject* followed = target.Get();
  Camera* view = camera.Get();
  if (!view) view = GetEngine().GetScreen().MainCamera();
  if (!followed || !followed->ActiveInHierarchy() || !view || !view->IsActiveAndEnabled()) {
    if (!view && !warned_) {
      warned_ = true;
      LogWarning("WorldAnchoredUI has no camera to project through");
    }
    SetShown(false);
    return;
  }
  const Vector3 screen = view->WorldToScreenPoint(followed->GetTransform().Position() + worldOffset);
  if (screen.z <= 0) {
    SetShown(false);
    return;
  }
  // The canvas is looked up once per element: the lookup walks every ancestor's components.
  if (placed_->Get() != rect || !canvas_->Get()) {
    *placed_ = rect;
    *canvas_ = rect->RootCanvas();
  }
  Canvas* canvas = canvas_->Get();
  const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
  const Vector2 point{screen.x / factor, screen.y / factor};
  // Solve the anchored position that puts the pivot on `point` inside the parent's rectangle
  // (the canvas's own when the element sits right under it, the usual case).
  const SceneObject* parentObject = rect->Owner().Parent();
  const Rect parent = canvas && parentObject == &canvas->Owner() ? canvas->CanvasRect() : rect->ParentRect();
  const Vector2 anchorMin = rect->AnchorMin();
  const Vector2 anchorMax = rect->AnchorMax();
  const Vector2 boxMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  const Vector2 boxSize{parent.width * (anchorMax.x - anchorMin.x), parent.height * (anchorMax.y - anchorMin.y)};
  const Vector2 pivot = rect->Pivot();
  const Vector2 anchored{point.x - boxMin.x - boxSize.x * pivot.x, point.y - boxMin.y - boxSize.y * pivot.y};
  const Vector2 now = rect->AnchoredPosition();
  if (now.x != anchored.x || now.y != anchored.y) rect->SetAnchoredPosition(anchored);
  SetShown(true);
}

void WorldAnchoredUI::RemapReferences(const ReferenceMap& map) {
  map.Remap(target);
  map.Remap(element);
  map.Remap(camera);
}

void WorldAnchoredUI::Describe(KindBuilder<WorldAnchoredUI>& k) {
  k.Field("target", &WorldAnchoredUI::target);
  k.Field("element", &WorldAnchoredUI::element);
  k.Field("camera", &WorldAnchoredUI::camera);
  k.Field("worldOffset", &WorldAnchoredUI::worldOffset);
}

}  // namespace yg
