/*
 * Turns a shared collection of counts into a list of cards. Creation only subscribes to the update
 * event; when it is raised, UpdateUI discards the old cards, walks the collection in order, looks
 * each key up in the database and fills a card instantiated from the template. Destruction drops
 * the subscription, whose callback captures this component.
 */
#include "presentation/pause_equipment_instancier_ui.h"

#include <fmt/format.h>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "presentation/equipment_lookup.h"
#include "presentation/equipment_ui.h"

namespace yg {

void PauseEquipmentInstancierUI::OnCreated() {
  subscription_->Subscribe(updateInventory.Get(), [this] { UpdateUI(); });
}

void PauseEquipmentInstancierUI::OnDestroyed() { subscription_->Unsubscribe(); }

void PauseEquipmentInstancierUI::UpdateUI() {
  for (auto& [id, card] : *instances_)
    if (EquipmentUI* c = card.Get()) {
      // Hidden before being destroyed, so that the old card is out of the layout at once and does
      // not show beside its replacement.
      c->Owner().SetActive(false);
      GetEngine().Destroy(c->Owner());
    }
  // Cleared ahead of the early return below, so a missing inventory or database leaves an empty
  // list rather than stale entries.
  instances_->clear();
  SharedCollection* items = inventory.Get();
  EquipmentLookup* database = itemDatabase.Get();
  const Template* t = template_.Get();
  if (!items || !database) return;
  for (size_t i = 0; i < items->Count(); ++i) {
    const EquipmentView* item = database->FindEquipment(items->KeyAt(i));
    if (!item) continue;
    // A value that is not a shared int gives a null pointer here, and the card then shows 0.
    auto* count = dynamic_cast<SharedValue<int>*>(items->ValueAt(i));
    const std::string stack = fmt::format("{}", count ? count->Value() : 0);
    EquipmentUI* card = nullptr;
    // Two keys that resolve to the same item id share one card, which ends up showing the later
    // count.
    for (auto& [id, existing] : *instances_)
      if (id == item->id) card = existing.Get();
    if (!card) {
      // Tested only once a card is needed, so an empty inventory without a template logs nothing.
      if (!t || !t->Root()) {
        LogWarning("PauseEquipmentInstancierUI has no card template");
        return;
      }
      SceneObject* parent = content ? &content->Owner() : &Owner();
      SceneObject& made = GetEngine().Instantiate(*t->Root(), parent);
      card = made.GetComponent<EquipmentUI>();
      if (!card) continue;
      card->Set(item->icon, item->description);
      instances_->emplace_back(item->id, card);
    }
    card->SetStack(stack);
  }
}

void PauseEquipmentInstancierUI::Describe(KindBuilder<PauseEquipmentInstancierUI>& k) {
  k.Field("template", &PauseEquipmentInstancierUI::template_);
  k.Field("content", &PauseEquipmentInstancierUI::content);
  k.Field("itemDatabase", &PauseEquipmentInstancierUI::itemDatabase);
  k.Field("inventory", &PauseEquipmentInstancierUI::inventory);
  k.Field("updateInventory", &PauseEquipmentInstancierUI::updateInventory);
  k.Op("UpdateUI", &PauseEquipmentInstancierUI::UpdateUI);
}

}  // namespace yg
