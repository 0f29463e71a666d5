/*
 * Instantiates a template each time a payload-free event is raised, from this component's creation
 * until its destruction.
 */
#include "presentation/on_change_value_spawn_ui.h"

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"

namespace yg {

void OnChangeValueSpawnUI::OnCreated() {
  subscription_->Subscribe(sharedEvent.Get(), [this] { Spawn(); });
}

void OnChangeValueSpawnUI::OnDestroyed() { subscription_->Unsubscribe(); }

void OnChangeValueSpawnUI::Spawn() {
  const Template* t = template_.Get();
  // An unset template or one without a root makes the raise do nothing.
  if (!t || !t->Root()) return;
  // The copy falls back to this component's own object when no parent is set.
  GetEngine().Instantiate(*t->Root(), parent ? &parent->Owner() : &Owner());
}

void OnChangeValueSpawnUI::Describe(KindBuilder<OnChangeValueSpawnUI>& k) {
  k.Field("parent", &OnChangeValueSpawnUI::parent);
  k.Field("template", &OnChangeValueSpawnUI::template_);
  k.Field("sharedEvent", &OnChangeValueSpawnUI::sharedEvent);
  k.Op("Spawn", &OnChangeValueSpawnUI::Spawn);
}

}  // namespace yg
