/*
 * Spawns text popups from a template and recycles the finished ones. The int overload formats a
 * signed number, the string overload supplies this object's placement, and both go through the
 * full overload, which gets an object from Make, then sets its label and parent. The pool holds
 * references to popups made here, whether in use or finished; popupObject, popupLabel and child
 * describe the latest spawn only.
 */
#include "presentation/popup_text_mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/text.h"
#include "presentation/popup_motion.h"

namespace yg {

// Takes the first reusable pooled popup, otherwise instantiates one. Returns null when nothing can
// be reused and there is no template root.
SceneObject* PopupTextMesh::Make(Vector3 position) {
  // A popup its template has put away (inactive, still under no parent of ours) is reused.
  for (Ref<SceneObject>& kept : *pool_) {
    SceneObject* o = kept.Get();
    PopupMotion* motion = o ? o->GetComponent<PopupMotion>() : nullptr;
    // An inactive popup is free, and so is an active one whose motion has finished with its labels
    // hidden. One that is being destroyed is passed over.
    if (o && !o->IsDestroying() && (!o->ActiveSelf() || (motion && motion->Finished()))) {
      // Goes back to the template's scale because the adaptive scale multiplies the current one;
      // without this reset a popup would grow or shrink further with each reuse.
      o->GetTransform().SetLocalScale(popupTemplate->Root()->GetTransform().LocalScale());
      o->GetTransform().SetPosition(position);
      o->GetTransform().SetRotation(Quaternion::Identity());
      // An object that is still active gets no enable callback, so its motion is restarted by
      // hand; otherwise activation restarts it through PopupMotion::OnEnabled.
      if (o->ActiveSelf()) {
        if (motion) motion->Restart();
      } else {
        o->SetActive(true);
      }
      return o;
    }
  }
  const Template* t = popupTemplate.Get();
  if (!t || !t->Root()) return nullptr;
  // Drops references whose objects are gone before the pool grows, so dead entries do not pile up.
  pool_->erase(std::remove_if(pool_->begin(), pool_->end(), [](const Ref<SceneObject>& r) { return !r.Get(); }),
               pool_->end());
  SceneObject& made = GetEngine().Instantiate(*t->Root(), position, Quaternion::Identity(), &Owner());
  pool_->push_back(&made);
  return &made;
}

Transform* PopupTextMesh::SpawnPopup(const std::string& text, Color color, Vector3 position, Quaternion rotation,
                                     SceneObject* parent) {
  SceneObject* made = Make(position);
  if (!made) {
    LogWarning("PopupTextMesh has no popupTemplate");
    return nullptr;
  }
  popupObject = made;
  popupLabel = made->GetComponentInChildren<Text>();
  child = made->ChildCount() > 0 ? &made->Child(0) : nullptr;
  // The turn goes to the first child, not to the root, which keeps the identity rotation given by
  // Make.
  if (SceneObject* c = child.Get()) c->GetTransform().SetRotation(rotation * Quaternion::Euler(0, 180, 0));
  if (Text* label = popupLabel.Get()) {
    // Setting the text is skipped when a recycled label already shows it.
    if (label->GetText() != text) label->SetText(text);
    // The `color` argument counts only with useInspectorColor set; otherwise the label keeps the
    // color it has.
    if (useInspectorColor) label->SetColor(color);
  }
  // New copies are made under this object, so a null `parent` detaches them from it. A recycled
  // popup already in the right place is left alone.
  if (made->Parent() != parent) made->SetParent(parent, true);
  return &made->GetTransform();
}

Transform* PopupTextMesh::SpawnPopup(const std::string& text) {
  const Transform& own = GetTransform();
  return SpawnPopup(text, TextColor(), own.Position(), own.Rotation(), nullptr);
}

Transform* PopupTextMesh::SpawnPopup(int value) {
  // The buffer is kept between calls, so that formatting a number can reuse its storage.
  std::string& text = *buffer_;
  text.clear();
  // The sign comes from `add`, not from the value: 5 reads "+5" with it set and "-5" without.
  text.push_back(add ? '+' : '-');
  fmt::format_to(std::back_inserter(text), "{}", value);
  const Transform& at = spawnTransform ? spawnTransform->GetTransform() : GetTransform();
  Transform* popup = SpawnPopup(text, TextColor(), at.Position(), at.Rotation(), nullptr);
  if (popup && adaptiveScale) {
    const float a = static_cast<float>(scaleDamageRemap.x);
    const float b = static_cast<float>(scaleDamageRemap.y);
    // Maps the value onto 0..1 across the remap range and clamps it: with the default 0 to 20, a
    // value of 5 gives 0.25 and 35 gives 1. Equal ends would divide by zero, so they give 0.
    const float t = a == b ? 0.0f : std::clamp((static_cast<float>(value) - a) / (b - a), 0.0f, 1.0f);
    scale = scaleCurve.Evaluate(t);
    popup->SetLocalScale(popup->LocalScale() * scale);
  }
  return popup;
}

void PopupTextMesh::Describe(KindBuilder<PopupTextMesh>& k) {
  k.Field("popupTemplate", &PopupTextMesh::popupTemplate);
  k.Field("spawnTransform", &PopupTextMesh::spawnTransform);
  k.Field("useInspectorColor", &PopupTextMesh::useInspectorColor);
  k.Field("textColor", &PopupTextMesh::textColor);
  k.Field("adaptiveScale", &PopupTextMesh::adaptiveScale);
  k.Field("scaleCurve", &PopupTextMesh::scaleCurve);
  k.Field("scaleDamageRemap", &PopupTextMesh::scaleDamageRemap);
  k.Field("add", &PopupTextMesh::add);
  // The lambda picks one overload of SpawnPopup and drops the returned transform. The string
  // version below needs a name of its own to be told apart from this one.
  k.Call<int>("SpawnPopup", [](PopupTextMesh& p, int v) { p.SpawnPopup(v); });
  k.Call<std::string>("SpawnPopupText", [](PopupTextMesh& p, std::string s) { p.SpawnPopup(s); });
}

}  // namespace yg
