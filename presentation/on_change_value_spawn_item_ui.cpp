/*
 * Turns each raise of a string event into a new copy of a template, then hands the event's id to
 * the notice component on that copy.
 */
#include "presentation/on_change_value_spawn_item_ui.h"

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "presentation/new_equipement_ui.h"

namespace yg {

void OnChangeValueSpawnItemUI::OnCreated() {
  subscription_->Subscribe(sharedEvent.Get(), [this](const std::string& id) { Spawn(id); });
}

// The subscription runs from creation to destruction, not by enabling; its callback captures this,
// so it has to end here.
void OnChangeValueSpawnItemUI::OnDestroyed() { subscription_->Unsubscribe(); }

void OnChangeValueSpawnItemUI::Spawn(const std::string& id) {
  const Template* t = template_.Get();
  if (!t || !t->Root()) return;
  // With no parent set, the copy goes under this component's own object.
  SceneObject& made = GetEngine().Instantiate(*t->Root(), parent ? &parent->Owner() : &Owner());
  // The copy stays in the scene even when only the warning is logged.
  if (auto* notice = made.GetComponent<NewEquipementUI>()) notice->UpdateUI(id);
  else LogWarning("OnChangeValueSpawnItemUI's template has no NewEquipementUI");
}

void OnChangeValueSpawnItemUI::Describe(KindBuilder<OnChangeValueSpawnItemUI>& k) {
  k.Field("parent", &OnChangeValueSpawnItemUI::parent);
  k.Field("template", &OnChangeValueSpawnItemUI::template_);
  k.Field("sharedEvent", &OnChangeValueSpawnItemUI::sharedEvent);
  k.Call<std::string>("Spawn", [](OnChangeValueSpawnItemUI& s, std::string id) { s.Spawn(id); });
}

}  // namespace yg
