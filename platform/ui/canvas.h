#pragma once
// Canvas: the root of a screen-space interface. Its area is the whole screen in canvas pixels
// (screen pixels divided by the scale factor); its descendants with a RectTransform are its
// elements, drawn in hierarchy order (parents before children, children in sibling order).
// Canvases draw in ascending sortOrder (ties: the first enabled first), above the 3D view.
//
// Scale factor: with a referenceResolution of (0, 0), `scaleFactor` as authored; otherwise
//   (screen.width / ref.x)^(1 - matchWidthOrHeight) * (screen.height / ref.y)^matchWidthOrHeight
// so a canvas authored for 1080x1920 keeps its layout on other screens.
//
// Elements() is what a front end walks to draw: every active element with its rectangle in
// canvas pixels, the opacity and interactability multiplied down through canvas groups, the
// clip rectangle of enclosing masks, and its graphic (image or text) if it has one. The list
// is rebuilt, and layout groups arranged, only when something in the interface, a placement
// or the screen size changed since the last look; the pointers in it are valid until the next
// change. A Canvas below another Canvas is part of that one's elements and not a root.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/ui/describe_property.h"
#include "platform/ui/raycast_result.h"

namespace yg {

class Camera;
class Graphic;
class Image;
class RectTransform;
class Selectable;
class Text;

struct UiElement {
  SceneObject* object = nullptr;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;  // the element's live graphic, if any
  Image* image = nullptr;      // the same graphic as an image, or nullptr
  Text* text = nullptr;        // the same graphic as a text label, or nullptr
  Selectable* selectable = nullptr;  // the nearest live selectable on it or above it
  Rect worldRect;              // canvas pixels, origin bottom-left
  Rect clip;                   // valid when `clipped`
  float alpha = 1;             // canvas groups' alpha multiplied down
  int depth = 0;               // nesting level below the canvas
  bool clipped = false;
  bool interactable = true;    // canvas groups and the selectable allow interaction
  bool blocksRaycasts = true;  // canvas groups let pointer rays hit it
};

class Canvas : public Component {
 public:
  static constexpr std::string_view kKindName = "Canvas";

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);
  Vector2 referenceResolution;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
  // The camera the canvas lies in front of (for pointer events' cameras); none: the main camera.
  Ref<Camera> worldCamera;

  float ScaleFactor() const;
  // The canvas's area: (0, 0) to the screen size in canvas pixels.
  Rect CanvasRect() const;
  Vector2 ScreenToCanvas(Vector2 screen) const { return screen / ScaleFactor(); }
  Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * ScaleFactor(); }
  Rect CanvasToScreen(const Rect& r) const {
    const float f = ScaleFactor();
    return {r.x * f, r.y * f, r.width * f, r.height * f};
  }
  // The camera events on this canvas report.
  Camera* EventCamera() const;
  // A Canvas on an object below another Canvas.
  bool IsNested() const;

  // Elements in drawing order (refreshed first when needed).
  const std::vector<UiElement>& Elements();
  // The topmost element taking pointer hits under screen point `screen`; false when none.
  bool Raycast(Vector2 screen, RaycastResult& out);
  // Rebuilds the element list now if anything changed.
  void Refresh();
  // Something under this canvas changed what is drawn or hit (engine-internal, by UiWorld).
  void NoteChange() { ++changes_; }

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    DescribeProperty(k, "sortOrder", &Canvas::SortOrder, &Canvas::SetSortOrder);
    k.Field("referenceResolution", &Canvas::referenceResolution);
    k.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    k.Field("scaleFactor", &Canvas::scaleFactor);
    k.Field("worldCamera", &Canvas::worldCamera);
  }
  void RemapReferences(const ReferenceMap& map) override { map.Remap(worldCamera); }

 private:
  struct HitEntry {
    Rect rect;
    uint32_t element;
  };
  struct WalkState {
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
    int depth;
    Selectable* selectable;
  };
  void Rebuild();
  void Walk(SceneObject& object, const Rect& parentRect, WalkState state, bool isRoot);

  int sortOrder_ = 0;
  std::vector<UiElement> elements_;
  std::vector<HitEntry> hits_;
  uint64_t seenUiEpoch_ = 0;
  uint64_t changes_ = 1;
  uint64_t seenChanges_ = 0;
  uint64_t seenTransformEpoch_ = 0;
  int seenWidth_ = -1, seenHeight_ = -1;
  bool registered_ = false;
};

}  // namespace yg
