/*
 * Reports encyclopedia notes by comparing unlocked counts from one call to the next. The first
 * Observe that finds the "Game" scene only records entries and counts as a baseline; later calls
 * report the difference and move the baseline on. The unlock event moves it silently. entries_ and
 * open_ are parallel, so one index must address the same entry in both.
 */
#include "app/scenarios/encyclopedia_watch.h"

#include <fmt/format.h>

#include "progression/encyclopedia_entry_database.h"
#include "progression/encyclopedia_entry_shared_event.h"

namespace yg::scenarios {

EncyclopediaWatch::EncyclopediaWatch(Engine& engine, Report report) : engine_(engine), report_(std::move(report)) {}

EncyclopediaWatch::~EncyclopediaWatch() {
  if (auto* unlocked = engine_.Assets().Find<EncyclopediaEntrySharedEvent>("EntryUnlocked"))
    unlocked->Unsubscribe(unlockSubscription_);
}

void EncyclopediaWatch::Resync() {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (const EncyclopediaEntry* entry = entries_[i].Get()) open_[i] = entry->UnlockedNotes();
}

void EncyclopediaWatch::Observe() {
  if (!started_) {
    if (!engine_.Scenes().GetSceneByName("Game")) return;
    started_ = true;
    if (const auto* database = engine_.Assets().Find<EncyclopediaEntryDatabase>("Encyclopedia"))
      for (const Ref<EncyclopediaEntry>& entry : database->Datas()) {
        entries_.push_back(entry);
        // A null entry still gets a slot, with 0, to keep the two lists aligned.
        open_.push_back(entry ? entry->UnlockedNotes() : 0);
      }
    if (auto* unlocked = engine_.Assets().Find<EncyclopediaEntrySharedEvent>("EntryUnlocked"))
      unlockSubscription_ = unlocked->Subscribe(
          [this](const Ref<EncyclopediaEntry>& announced) {
            for (size_t i = 0; i < entries_.size(); ++i)
              if (announced && entries_[i].Get() == announced.Get()) open_[i] = announced->UnlockedNotes();
          },
          /*replay=*/false);
    return;
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    const EncyclopediaEntry* entry = entries_[i].Get();
    if (!entry) continue;
    const int open = entry->UnlockedNotes();
    // With 1 note seen and 3 open now, this reports notes 2 and 3; a count that fell reports
    // nothing.
    for (int note = open_[i] + 1; note <= open; ++note) {
      ++opened_;
      report_(fmt::format("encyclopedia note opened: {}, note {} of {}", entry->EntryTitle(), note,
                          entry->EntryTexts().size()));
    }
    open_[i] = open;
  }
}

}  // namespace yg::scenarios
