/*
 * Checks how progress points turn into revealed notes and unlock notices. Points come from direct
 * calls, picked items, defeated enemies and equipped skills, and add up on an entry; the entry's
 * threshold decides how many of its notes are open. The page is rebuilt from the entry on Refresh,
 * showing open notes as text and hidden ones as the points still missing. The fixture supplies one
 * entry, "Rune", with three notes and a threshold of 3, and collects the titles announced by its
 * giver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "combat/enemy.h"
#include "combat/enemy_linker.h"
#include "progression/basic_encyclopedia_progress.h"
#include "progression/enemy_encyclopedia_progress.h"
#include "progression/encyclopedia_entry_shared_event.h"
#include "progression/entry_ui.h"
#include "progression/item_encyclopedia_progress.h"
#include "progression/on_add_entry.h"
#include "progression/skill_encyclopedia_progress.h"
#include "progression/unlock_all_entries.h"
#include "skills/item.h"
#include "skills/skill_base.h"

namespace yg {
namespace {

// A skill that does nothing, known by its asset name.
struct EncyclopediaTestSkill : SkillBase {
  using SkillBase::SkillBase;
  // An empty body is enough, since the test uses the skill just for its id and its encyclopedia
  // entry.
  void Affect(SkillAffected&) override {}
};

struct Encyclopedia : ::testing::Test {
  Encyclopedia() {
    rune.entryTitle = "Rune";
    rune.unlockTreshold = 3;
    rune.entryTexts = {{"First"}, {"Second"}, {"Third"}};
    entries.database = {&rune};
    auto note = engine.CreateDetached("Note");
    note->AddComponent<RectTransform>();
    note->AddComponent<Text>();
    // The template takes the object over by move, so its components must be added before this line
    // and note must not be used after it.
    noteTemplate.SetRoot(std::move(note));
    auto hidden = engine.CreateDetached("Hidden");
    hidden->AddComponent<RectTransform>();
    // Page() reads the number back through the path "Group/Number", so these names and that lookup
    // must change together.
    SceneObject& number = hidden->CreateChild("Group").CreateChild("Number");
    number.AddComponent<RectTransform>();
    number.AddComponent<Text>();
    hiddenTemplate.SetRoot(std::move(hidden));
    page.database = &entries;
    page.entryTextTemplate = &noteTemplate;
    page.lockedTemplate = &hiddenTemplate;
    giver.Entry = &rune;
    giver.OnUnlocked.AddListener([this](EncyclopediaEntry* e) { notices.push_back(e->EntryTitle()); });
  }
  // The page's notes and the progress still needed by each hidden one.
  std::string Page() {
    // Tests change progress without telling the page, so it is refreshed before its texts are
    // read.
    page.Refresh();
    std::string out;
    for (const auto& t : page.texts) out += t->GetText() + ";";
    for (const auto& o : page.lockedObject) out += "+" + o->Find("Group/Number")->GetComponent<Text>()->GetText() + ";";
    return out;
  }

  Engine engine;
  EncyclopediaEntry& rune = engine.Assets().Create<EncyclopediaEntry>("Rune");
  EncyclopediaEntryDatabase& entries = engine.Assets().Create<EncyclopediaEntryDatabase>("Entries");
  Template& noteTemplate = engine.Assets().Create<Template>("NoteTemplate");
  Template& hiddenTemplate = engine.Assets().Create<Template>("HiddenTemplate");
  EntryUI& page = engine.CreateObject("Page").AddComponent<EntryUI>();
  BasicEncyclopediaProgress& giver = engine.CreateObject("Giver").AddComponent<BasicEncyclopediaProgress>();
  std::vector<std::string> notices;
};

TEST_F(Encyclopedia, ProgressRevealsANotePerThresholdAndAnnouncesTheEntryOnce) {
  page.SetId("Rune");
  giver.AddProgress(2);
  // Note k opens at 3 * k points. With 2 points the notes still need 3 - 2 = 1, 6 - 2 = 4 and 9 -
  // 2 = 7.
  EXPECT_EQ(Page(), "+1;+4;+7;");
  EXPECT_TRUE(notices.empty());
  giver.AddProgress();
  EXPECT_EQ(Page(), "First;+3;+6;");
  EXPECT_THAT(notices, ::testing::ElementsAre("Rune"));
  // Brings the progress to 11, and 11 / 3 gives 3 notes. Passing 6 and 9 on the way opens notes
  // but announces nothing more.
  for (int i = 0; i < 8; ++i) giver.AddProgress();
  EXPECT_EQ(Page(), "First;Second;Third;");
  EXPECT_EQ(rune.UnlockedNotes(), 3);
  EXPECT_EQ(notices.size(), 1u) << "only landing on the threshold announces";
}

TEST_F(Encyclopedia, AStepOverTheThresholdRevealsNotesButAnnouncesNothing) {
  rune.unlockTreshold = 1;
  // Goes from 0 to 2 in one step and so never equals the threshold 1, the one value that raises
  // the notice.
  giver.AddProgress(2);
  EXPECT_EQ(rune.UnlockedNotes(), 2);
  EXPECT_TRUE(notices.empty());
  // A zero threshold must not end in a division by zero; the 2 points still open 2 notes.
  rune.unlockTreshold = 0;
  EXPECT_EQ(rune.UnlockedNotes(), 2) << "a threshold of 0 reveals one note per point";
  // The placeholder title "[]" gives the id "WIP". The title changed after the entry joined the
  // database, so Initialize is called before the lookup by the new id.
  rune.entryTitle = "[]";
  EXPECT_EQ(rune.ID(), "WIP");
  entries.Initialize();
  EXPECT_EQ(entries.Find("WIP"), &rune);
}

TEST_F(Encyclopedia, AnUnknownPageIdLeavesThePageAsItWas) {
  page.SetId("Rune");
  // Builds the page once, with three hidden notes at 0 points, so there is something that the
  // unknown id could wrongly clear.
  Page();
  page.SetId("Nothing");
  EXPECT_EQ(page.currentID, "Rune");
  EXPECT_EQ(page.lockedObject.size(), 3u);
}

TEST_F(Encyclopedia, UnlockAllOpensEveryNoteSilently) {
  rune.unlockTreshold = 10;
  // Adds two empty notes to the three. At threshold 10 the fifth needs 50 points, so unlocking
  // must take both the threshold and the number of notes into account.
  rune.entryTexts.resize(5);
  auto& all = engine.CreateObject("All").AddComponent<UnlockAllEntries>();
  all.database = &entries;
  all.UnlockAll();
  EXPECT_EQ(rune.UnlockedNotes(), 5);
  EXPECT_TRUE(notices.empty());
}

TEST_F(Encyclopedia, PickedItemsGiveProgressAndTheNoticeShowsUnlocksRaisedBeforeIt) {
  auto& axe = engine.Assets().Create<Item>("Axe");
  axe.encyclopediaEntry = &rune;
  auto& plain = engine.Assets().Create<Item>("Plain");
  auto& items = engine.Assets().Create<ItemDatabase>("Items");
  items.database = {&axe, &plain};
  auto& unlocked = engine.Assets().Create<EncyclopediaEntrySharedEvent>("EntryUnlocked");
  auto& itemGiver = engine.CreateObject("ItemGiver").AddComponent<ItemEncyclopediaProgress>();
  itemGiver.database = &items;
  itemGiver.OnUnlocked.AddListener([&](EncyclopediaEntry* e) { unlocked.RaiseEntry(e); });
  itemGiver.AddProgress("Plain");
  EXPECT_EQ(itemGiver.entry.Get(), nullptr) << "an item without an entry is dropped silently";
  // Single steps land exactly on 3, so the unlock is raised, and raised once; one step of 4 would
  // pass it by.
  for (int i = 0; i < 3; ++i) itemGiver.AddProgress("Axe");
  EXPECT_EQ(rune.Progress(), 3);

  SceneObject& notice = engine.CreateObject("Notice");
  // The notice stays inactive until its event, text and listener are set, because enabling it
  // replays the earlier unlock at once.
  notice.SetActive(false);
  auto& onAdd = notice.AddComponent<OnAddEntry>();
  auto& name = notice.AddComponent<Text>();
  onAdd.encyclopediaEntry = &unlocked;
  onAdd.entryName = &name;
  int shown = 0;
  onAdd.OnAdd.AddListener([&] { ++shown; });
  notice.SetActive(true);
  EXPECT_EQ(name.GetText(), "Rune") << "the unlock raised before the notice existed is replayed";
  EXPECT_EQ(shown, 1);
}

// Enemy deaths (the event carries the enemy's object) fill the entry of the enemy's kind; each
// skill equipped fills the skill's entry.
TEST_F(Encyclopedia, DefeatedEnemiesAndEquippedSkillsFillTheirEntries) {
  auto& draugr = engine.Assets().Create<Enemy>("DraugrKind");
  draugr.encyclopediaEntry = &rune;
  auto& nameless = engine.Assets().Create<Enemy>("Nameless");
  auto& enemies = engine.CreateObject("Enemies").AddComponent<EnemyEncyclopediaProgress>();
  enemies.OnUnlocked.AddListener([this](EncyclopediaEntry* e) { notices.push_back(e->EntryTitle() + " (enemy)"); });
  // Makes an enemy object as the death event would carry it: the kind is reached through the
  // EnemyLinker, not through the object's name.
  auto spawn = [&](const char* name, Enemy* kind) -> SceneObject& {
    SceneObject& foe = engine.CreateObject(name);
    foe.AddComponent<EnemyLinker>().enemy = kind;
    return foe;
  };
  SceneObject& first = spawn("Draugr1", &draugr);
  SceneObject& other = spawn("Ghost", &nameless);
  SceneObject& bare = engine.CreateObject("Rock");
  enemies.AddProgress(&other);
  enemies.AddProgress(&bare);
  enemies.AddProgress(nullptr);
  EXPECT_EQ(rune.Progress(), 0) << "an enemy without a kind or an entry gives nothing";
  enemies.AddProgress(&first);
  // Points belong to the kind's entry, so separate objects of one kind add up: two defeats give 2
  // points and no note yet.
  enemies.AddProgress(&spawn("Draugr2", &draugr));
  EXPECT_EQ(rune.UnlockedNotes(), 0);
  enemies.AddProgress(&spawn("Draugr3", &draugr));
  EXPECT_EQ(rune.UnlockedNotes(), 1) << "the third defeat reaches the threshold 3";
  // The fixture's own giver takes no part here, so the single notice comes from the enemy
  // listener.
  EXPECT_THAT(notices, ::testing::ElementsAre("Rune (enemy)"));

  auto& glyph = engine.Assets().Create<EncyclopediaEntry>("Glyph");
  glyph.entryTitle = "Glyph";
  // No threshold is set here; the checks below expect one note for each time the skill is
  // equipped.
  glyph.entryTexts = {{"One"}, {"Two"}};
  auto& hammer = engine.Assets().Create<EncyclopediaTestSkill>("Hammer");
  hammer.encyclopediaEntry = &glyph;
  auto& skills = engine.Assets().Create<SkillDatabase>("Skills");
  skills.database = {&hammer};
  auto& equipped = engine.Assets().Create<SharedValue<std::string>>("EquippedSkill", std::string());
  SceneObject& holder = engine.CreateObject("SkillGiver");
  holder.SetActive(false);
  auto& skillGiver = holder.AddComponent<SkillEncyclopediaProgress>();
  skillGiver.database = &skills;
  skillGiver.equippedSkill = &equipped;
  skillGiver.OnUnlocked.AddListener([this](EncyclopediaEntry* e) { notices.push_back(e->EntryTitle() + " (skill)"); });
  equipped.SetValue("Hammer");
  EXPECT_EQ(glyph.Progress(), 0) << "a disabled giver does not follow the value";
  holder.SetActive(true);
  // The value already held "Hammer" when the giver was enabled, and the count is still 0 after
  // this line, so enabling does not count a skill that is already equipped.
  equipped.SetValue("");
  EXPECT_EQ(glyph.Progress(), 0) << "no skill, no progress";
  equipped.SetValue("Hammer");
  EXPECT_EQ(glyph.UnlockedNotes(), 1);
  EXPECT_EQ(notices.back(), "Glyph (skill)");
  // Not in the skill database, so it adds nothing; it just changes the value so that "Hammer"
  // arrives as a new one.
  equipped.SetValue("Unknown");
  equipped.SetValue("Hammer");
  EXPECT_EQ(glyph.UnlockedNotes(), 2) << "equipped again after another skill";
}

}  // namespace
}  // namespace yg
