/*
 * Writes a localized text, with its prefix, into a label. UpdateUI does all the writing; it is
 * called at the first run, by the language event, by a change of the index and, when no event is
 * wired, by the language check in OnFrame.
 */
#include "presentation/localized_text_mesh.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void LocalizedTextMesh::OnCreated() {
  if (SharedEvent<>* changed = languageChanged.Get()) {
    subscribedEvent_ = changed;
    eventSubscription_ = changed->Subscribe([this] { UpdateUI(); });
  }
  if (SharedValue<int>* value = index.Get()) {
    subscribedIndex_ = value;
    // No replay is needed, since OnFirstRun writes the label with the index as it is then.
    indexSubscription_ = value->OnChanged().Subscribe([this](const int&) { UpdateUI(); }, /*replay=*/false);
  }
}

void LocalizedTextMesh::OnDestroyed() {
  // Both subscriptions are ended on the remembered objects, not on the public references, which
  // may have been changed since OnCreated.
  if (SharedEvent<>* changed = subscribedEvent_.Get()) changed->Unsubscribe(eventSubscription_);
  if (SharedValue<int>* value = subscribedIndex_.Get()) value->OnChanged().Unsubscribe(indexSubscription_);
  subscribedEvent_ = nullptr;
  subscribedIndex_ = nullptr;
}

// With three keys, index 2 picks the last one, while 3 or -1 falls back to `key`. The result
// refers to a member, so it must not be kept across a change of `keys` or `key`.
const std::string& LocalizedTextMesh::CurrentKey() const {
  if (const SharedValue<int>* value = index.Get(); value && !keys.empty()) {
    const int i = value->Value();
    if (i >= 0 && static_cast<size_t>(i) < keys.size()) return keys[static_cast<size_t>(i)];
  }
  return key;
}

// The language is recorded even when there is no label; otherwise OnFrame would call this again on
// every frame.
void LocalizedTextMesh::UpdateUI() {
  *shownLanguage_ = GetEngine().Texts().Language();
  if (Text* label = textMesh.Get()) label->SetText(pre + std::string(GetEngine().Texts().Text(CurrentKey())));
}

// Without a language event wired, the label follows the language by itself.
void LocalizedTextMesh::OnFrame() {
  if (!languageChanged.Get() && GetEngine().Texts().Language() != *shownLanguage_) UpdateUI();
}

void LocalizedTextMesh::Describe(KindBuilder<LocalizedTextMesh>& k) {
  k.Field("textMesh", &LocalizedTextMesh::textMesh);
  k.Field("key", &LocalizedTextMesh::key);
  k.Field("pre", &LocalizedTextMesh::pre);
  k.Field("keys", &LocalizedTextMesh::keys);
  k.Field("index", &LocalizedTextMesh::index);
  k.Field("languageChanged", &LocalizedTextMesh::languageChanged);
  k.Op("UpdateUI", &LocalizedTextMesh::UpdateUI);
}

}  // namespace yg
