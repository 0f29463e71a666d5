// The game's skills and items as authored in content/, and a run that finds and uses them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "skills/item_database.h"
#include "skills/skill_database.h"

namespace yg {
namespace {

using ::testing::HasSubstr;

// Runs on the content folder the game itself uses, so a skill or item added there without its
// texts fails here. Each name and description is looked up as a key in both languages, and a
// failure names the language and the ID.
TEST(SkillsContent, NineSkillsAndTheItemsAreNamedInBothLanguages) {
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
  auto* skills = engine.Assets().Find<SkillDatabase>("Skills");
  auto* items = engine.Assets().Find<ItemDatabase>("Items");
  ASSERT_TRUE(skills && items);
  skills->Initialize();
  items->Initialize();
  // Vector equality makes the order count too: adding, removing or reordering a skill breaks this
  // check. Items have only a lower bound, so new ones can be authored freely.
  EXPECT_EQ(skills->Keys(), (std::vector<std::string>{"Mjolnir", "Svalinn", "IdunnBlood", "IdunnBreeze", "BersekerSoul",
                                                       "DeathBlow", "Curse", "HelheimBreath", "VikingsSoul"}));
  EXPECT_GE(items->Keys().size(), 12u);
  const Localization& texts = engine.Texts();
  for (const char* language : {"English", "Norsk"}) {
    SCOPED_TRACE(language);
    for (const Ref<SkillBase>& s : skills->Datas()) {
      EXPECT_TRUE(texts.Has(language, s->skillName)) << s->ID();
      EXPECT_TRUE(texts.Has(language, s->description)) << s->ID();
    }
    for (const Ref<Item>& i : items->Datas()) {
      EXPECT_TRUE(texts.Has(language, i->itemName)) << i->ID();
      EXPECT_TRUE(texts.Has(language, i->description)) << i->ID();
    }
  }
}

TEST(SkillsContent, ARunEquipsASkillUsesItKeepsItemsAndSumsThemUp) {
  Engine engine;
  // Declared before the run because the callback keeps a reference to it and must not outlive it.
  std::vector<std::string> lines;
  // Seed 1 is a run whose skill lays a status that also ends (found by running the demo over
  // seeds 1-48 and taking the first with "status ended" lines).
  scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{1},
                             [&](double, std::string_view line) { lines.emplace_back(line); });
  // Stops here on a content error, so that a failed load is not mistaken for a run in which
  // nothing happened.
  ASSERT_TRUE(run.Errors().empty());
  const scenarios::RunSummary summary = run.Play();
  // A substring search, so the checks below depend on the kind of event and not on which skill,
  // item or status the seed brings.
  auto has = [&](const char* text) {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("skill equipped: "));
  EXPECT_TRUE(has("skill used: "));
  EXPECT_TRUE(has("item gained: "));
  EXPECT_TRUE(has("status started: "));
  EXPECT_TRUE(has("status ended: "));
  EXPECT_FALSE(has("warning: ")) << "the content plays without warnings";
  EXPECT_NE(summary.skill, "none");
  EXPECT_NE(summary.items, "none");
  // The closing line must agree with the returned summary, which ties the printed text to the
  // data.
  EXPECT_THAT(lines.back(), HasSubstr(", skill " + summary.skill + ", items " + summary.items));
}

}  // namespace
}  // namespace yg
