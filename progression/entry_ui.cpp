/*
 * Rebuilds an entry's page on each SetId: the note objects of the previous build are destroyed,
 * then one template is copied for each revealed note and another for each hidden one. texts and
 * lockedObject remember those copies so that the next build can remove them. currentID lets
 * Refresh repeat the build, for instance after the entry has gained progress.
 */
#include "progression/entry_ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void EntryUI::SetId(const std::string& id) {
  if (!database) return;
  EncyclopediaEntry* entry = database->GetData(id);
  if (!entry) return;
  // Set only once the entry is found, so Refresh keeps repeating the last ID that was found.
  currentID = id;
  if (icon) icon->SetSprite(entry->Preview());
  if (title) title->SetText(entry->EntryTitle());

  Engine& engine = GetEngine();
  for (Ref<Text>& text : texts)
    if (text) engine.Destroy(text->Owner());
  for (Ref<SceneObject>& object : lockedObject)
    if (object) engine.Destroy(*object);
  texts.clear();
  lockedObject.clear();

  // Checked after the old notes are gone, so an entry without notes does not keep those of the
  // entry before it.
  const int notes = static_cast<int>(entry->EntryTexts().size());
  if (notes == 0) return;
  const int unlocked = entry->UnlockedNotes();
  if (entryTextTemplate && entryTextTemplate->Root())
    for (int i = 0; i < unlocked; ++i) {
      SceneObject& copy = engine.Instantiate(*entryTextTemplate->Root(), &Owner());
      if (Text* text = copy.GetComponent<Text>()) {
        text->SetText(entry->EntryTexts()[static_cast<size_t>(i)].Text(&engine));
        texts.emplace_back(text);
      }
    }
  if (lockedTemplate && lockedTemplate->Root())
    for (int a = unlocked; a < notes; ++a) {
      SceneObject& copy = engine.Instantiate(*lockedTemplate->Root(), &Owner());
      lockedObject.emplace_back(&copy);
      // Counted from the entry's total progress, and in 64 bits so the product cannot overflow.
      // With threshold 5 and progress 7 the first note is revealed, the second needs 5 * 2 - 7 = 3
      // more and the third 8.
      const int64_t needed = static_cast<int64_t>(entry->UnlockTreshold()) * (a + 1) - entry->Progress();
      // What gives the progress, in the current language.
      const std::string& words = entry->unlockHint.empty() ? neededText : entry->unlockHint;
      if (!words.empty())
        if (SceneObject* label = copy.Find("Label"))
          if (Text* text = label->GetComponent<Text>()) text->SetText(std::string(engine.Texts().Text(words)));
      if (SceneObject* number = copy.Find("Group/Number"))
        if (Text* text = number->GetComponent<Text>()) text->SetText(std::to_string(needed));
    }
}

void EntryUI::Refresh() {
  if (!currentID.empty()) SetId(currentID);
}

void EntryUI::Describe(KindBuilder<EntryUI>& k) {
  k.Field("database", &EntryUI::database);
  k.Field("icon", &EntryUI::icon);
  k.Field("title", &EntryUI::title);
  k.Field("entryTextTemplate", &EntryUI::entryTextTemplate);
  k.Field("lockedTemplate", &EntryUI::lockedTemplate);
  k.Field("currentID", &EntryUI::currentID);
  k.Field("neededText", &EntryUI::neededText);
  k.Op("SetId", &EntryUI::SetId);
  k.Op("Refresh", &EntryUI::Refresh);
}

}  // namespace yg
