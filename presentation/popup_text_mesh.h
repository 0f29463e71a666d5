#pragma once
// PopupTextMesh: makes text popups (damage numbers, gold gains) from a template: a copy placed
// at a point, its first child turned to face the other way, its label set. The popup's own
// motion and end belong to its template; a popup whose template put it away (deactivated, or a
// PopupMotion finished) is made again from that copy on a later spawn, so a warm pool of
// popups allocates nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math.h"
#include "platform/math/easing_curve.h"

namespace yg {

class SceneObject;
class Template;
class Text;
class Transform;
template <typename T>
class KindBuilder;

class PopupTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "PopupTextMesh";
  static void Describe(KindBuilder<PopupTextMesh>& k);

  Ref<Template> popupTemplate;
  Ref<SceneObject> spawnTransform;
  bool useInspectorColor = false;
  Color textColor = Color(0, 0, 0, 1);
  bool adaptiveScale = false;
  EasingCurve scaleCurve = EasingCurve::Linear(0, 0.5f, 1, 2);
  Vector2Int scaleDamageRemap{0, 20};
  Ref<SceneObject> popupObject;
  Ref<Text> popupLabel;
  bool add = false;
  float scale = 1;
  Ref<SceneObject> child;

  Color TextColor() const { return useInspectorColor ? textColor : Color(0, 0, 0, 1); }

  Transform* SpawnPopup(const std::string& text, Color color, Vector3 position, Quaternion rotation,
                        SceneObject* parent);
  Transform* SpawnPopup(const std::string& text);
  Transform* SpawnPopup(int value);

  // Popups made so far and still alive (active or waiting for reuse).
  size_t PoolSize() const { return pool_->size(); }

 private:
  SceneObject* Make(Vector3 position);
  RunState<std::vector<Ref<SceneObject>>> pool_;
  RunState<std::string> buffer_;
};

}  // namespace yg
