/*
 * Keeps the mark object's active state equal to a shared bool. Flip writes only the value; the
 * mark follows through the subscription made in OnCreated and dropped in OnDestroyed.
 */
#include "presentation/bool_switch_ui.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void BoolSwitchUI::OnCreated() {
  if (SharedValue<bool>* v = variable.Get()) subscription_->Subscribe(&v->OnChanged(), [this](const bool& on) { Show(on); });
}

// Shows the starting value, so the mark is right before any change arrives.
void BoolSwitchUI::OnFirstRun() {
  if (SharedValue<bool>* v = variable.Get()) Show(v->Value());
}

void BoolSwitchUI::OnDestroyed() { subscription_->Unsubscribe(); }

void BoolSwitchUI::Flip() {
  if (SharedValue<bool>* v = variable.Get()) v->SetValue(!v->Value());
  else LogWarning("BoolSwitchUI on " + Name() + " has no variable");
}

void BoolSwitchUI::Show(bool on) {
  if (SceneObject* m = mark.Get()) m->SetActive(on);
}

void BoolSwitchUI::Describe(KindBuilder<BoolSwitchUI>& k) {
  k.Field("variable", &BoolSwitchUI::variable);
  k.Field("mark", &BoolSwitchUI::mark);
  k.Op("Flip", &BoolSwitchUI::Flip);
}

}  // namespace yg
