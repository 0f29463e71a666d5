#include "progression/on_add_entry.h"

#include "platform/reflect.h"

namespace yg {

void OnAddEntry::OnCreated() {
  if (encyclopediaEntry)
    subscription_ = encyclopediaEntry->Subscribe([this](const Ref<EncyclopediaEntry>& entry) { Show(entry.Get()); });
}

void OnAddEntry::OnDestroyed() {
  if (!encyclopediaEntry) return;
  encyclopediaEntry->Unsubscribe(subscription_);
  // Every unlock this notice heard has been shown: the next notice (the next title) announces
  // only the entries unlocked after it, not this one's again.
  encyclopediaEntry->ClearReplay();
}

void OnAddEntry::Show(EncyclopediaEntry* entry) {
  // A null entry leaves the previous notice as it was and raises nothing.
  if (!entry) return;
  if (entryName) entryName->SetText(entry->EntryTitle());
  if (icon) icon->SetSprite(entry->Preview());
  OnAdd.Invoke();
}

void OnAddEntry::Describe(KindBuilder<OnAddEntry>& k) {
  k.Field("encyclopediaEntry", &OnAddEntry::encyclopediaEntry);
  k.Field("entryName", &OnAddEntry::entryName);
  k.Field("icon", &OnAddEntry::icon);
  k.Field("OnAdd", &OnAddEntry::OnAdd);
}

}  // namespace yg
