/*
 * Passes the item's calls on to its effects in list order, skipping empty references. The stack
 * has to be set before OnAdd or OnRemove, because hook effects decide from it whether to subscribe
 * to or leave their update event. Name and description are keys resolved through the engine's
 * texts each time they are asked for.
 */
#include "skills/item.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

void Item::Describe(KindBuilder<Item>& k) {
  // Authored as "ID" ("id" names the asset); an asset without one is known by its asset id.
  k.Field("ID", &Item::id);
  k.Field("itemName", &Item::itemName);
  k.Field("description", &Item::description);
  k.Field("icon", &Item::icon);
  k.Field("effects", &Item::effects);
  k.Field("encyclopediaEntry", &Item::encyclopediaEntry);
  k.Op("OnAdd", &Item::OnAdd);
  k.Op("OnRemove", &Item::OnRemove);
  k.Op("ApplyEffect", &Item::ApplyEffect);
  k.Op("SetStack", &Item::SetStack);
}

namespace {
std::string ItemText(const DataAsset& asset, const std::string& key) {
  if (const Engine* engine = asset.GetEngine()) return std::string(engine->Texts().Text(key));
  // Without an engine there are no texts to search, so the key itself is returned, and an empty
  // key or "[]" gives the kWip text instead.
  return key.empty() || key == "[]" ? std::string(Localization::kWip) : key;
}
}  // namespace

std::string Item::ItemName() const { return ItemText(*this, itemName); }
std::string Item::Description() const { return ItemText(*this, description); }

// Two separate assets with the same ID count as equal; null equals nothing.
bool Item::Equals(const Item* other) const { return other && (other == this || other->ID() == ID()); }

void Item::OnAdd() {
  for (const Ref<Effect>& e : effects)
    if (Effect* effect = e.Get()) effect->OnAdd();
}
void Item::OnRemove() {
  for (const Ref<Effect>& e : effects)
    if (Effect* effect = e.Get()) effect->OnRemove();
}
void Item::ApplyEffect() {
  for (const Ref<Effect>& e : effects)
    if (Effect* effect = e.Get()) effect->ApplyEffect();
}
// Effects may limit the value: a hook effect with a maxStack of 10 stores 10 when given 12, and 0
// when given a negative number.
void Item::SetStack(int value) {
  for (const Ref<Effect>& e : effects)
    if (Effect* effect = e.Get()) effect->SetStack(value);
}
void Item::Initialize() {
  for (const Ref<Effect>& e : effects)
    if (Effect* effect = e.Get()) effect->Initialize();
}

}  // namespace yg
