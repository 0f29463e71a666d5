#pragma once
// WorldAnchoredUI: keeps an interface element over a world object. Each late frame it projects
// the target's position plus `worldOffset` through `camera` (none: the main camera) and moves
// `element` (a child rectangle of this object's canvas) so that its pivot sits on that point in
// canvas pixels. The element is deactivated while the target is gone, inactive or behind the
// camera, and shown again when it comes back; nothing is allocated per frame.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"

namespace yg {

class Camera;
class Canvas;
class RectTransform;
class SceneObject;
template <typename T>
class KindBuilder;

class WorldAnchoredUI : public Component {
 public:
  static constexpr std::string_view kKindName = "WorldAnchoredUI";
  static void Describe(KindBuilder<WorldAnchoredUI>& k);

  Ref<SceneObject> target;
  Ref<RectTransform> element;
  Ref<Camera> camera;
  Vector3 worldOffset;

  // Whether the element was placed on screen at the last late frame.
  bool Shown() const { return shown_; }

  void OnFirstRun() override;
  void OnLateFrame() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  void SetShown(bool shown);
  bool shown_ = true;
  bool warned_ = false;
  RunState<Ref<RectTransform>> placed_;
  RunState<Ref<Canvas>> canvas_;
};

}  // namespace yg
