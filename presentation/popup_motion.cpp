/*
 * Raises a popup at constant speed for its lifetime, then destroys, deactivates or hides it. Once
 * finished, OnFrame does nothing until Restart clears the state.
 */
#include "presentation/popup_motion.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/text.h"

namespace yg {

void PopupMotion::Restart() {
  age_ = 0;
  finished_ = false;
  // Labels need showing only after the hiding ending; position and active state are left as they
  // are.
  if (hidden_) ShowLabels(true);
}

void PopupMotion::ShowLabels(bool shown) {
  hidden_ = !shown;
  // Walks the popup's own small tree; no list is built.
  struct Walk {
    static void Apply(SceneObject& o, bool shown) {
      if (auto* label = o.GetComponent<Text>()) {
        Color c = label->GetColor();
        c.a = shown ? 1.0f : 0.0f;
        label->SetColor(c);
      }
      for (const auto& child : o.Children()) Apply(*child, shown);
    }
  };
  Walk::Apply(Owner(), shown);
}

void PopupMotion::OnFrame() {
  if (finished_) return;
  const float dt = GetEngine().GetTime().deltaTime;
  // With rise 2 and lifetime 0.5, a 0.1 second frame climbs 0.4. A lifetime of 0 climbs nothing
  // and ends on the first frame.
  const float step = lifetime > 0 ? rise * dt / lifetime : 0;
  age_ += dt;
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + Vector3(0, step, 0));
  if (age_ < lifetime) return;
  finished_ = true;
  // Destroying takes precedence when both flags are set.
  if (destroyWhenDone) GetEngine().Destroy(Owner());
  else if (deactivateWhenDone) Owner().SetActive(false);
  else ShowLabels(false);
}

void PopupMotion::Describe(KindBuilder<PopupMotion>& k) {
  k.Field("lifetime", &PopupMotion::lifetime);
  k.Field("rise", &PopupMotion::rise);
  k.Field("deactivateWhenDone", &PopupMotion::deactivateWhenDone);
  k.Field("destroyWhenDone", &PopupMotion::destroyWhenDone);
  k.Op("Restart", &PopupMotion::Restart);
}

}  // namespace yg
