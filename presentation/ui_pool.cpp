/*
 * Mirrors shared bools onto the active state of scene objects. Enabling subscribes each entry and
 * disabling drops the subscriptions, matched by position in the list.
 */
#include "presentation/ui_pool.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

CallbackId UIPool::UI::Register() {
  SharedValue<bool>* v = boolVariable.Get();
  // The callback keeps this entry's address, so uis must not be reallocated while subscribed.
  // Without a value the id is 0, which still fills the entry's slot.
  return v ? v->OnChanged().Subscribe([this](const bool&) { UpdateState(); }, /*replay=*/false) : 0;
}

void UIPool::UI::Unregister(CallbackId id) {
  if (SharedValue<bool>* v = boolVariable.Get()) v->OnChanged().Unsubscribe(id);
}

void UIPool::UI::UpdateState() {
  SceneObject* o = sceneObject.Get();
  const SharedValue<bool>* v = boolVariable.Get();
  // With either reference missing, the object keeps its present state.
  if (o && v) o->SetActive(v->Value());
}

void UIPool::OnEnabled() {
  subscriptions_->clear();
  for (UI& ui : uis) {
    subscriptions_->push_back(ui.Register());
    // Needed because the subscription does not replay the current value.
    ui.UpdateState();
  }
}

void UIPool::OnDisabled() {
  // Both bounds are checked in case uis changed length since enabling.
  for (size_t i = 0; i < uis.size() && i < subscriptions_->size(); ++i) uis[i].Unregister((*subscriptions_)[i]);
  subscriptions_->clear();
}

void UIPool::UI::Describe(KindBuilder<UI>& k) {
  k.Field("sceneObject", &UI::sceneObject);
  k.Field("boolVariable", &UI::boolVariable);
}

void UIPool::Describe(KindBuilder<UIPool>& k) { k.Field("uis", &UIPool::uis); }

}  // namespace yg
