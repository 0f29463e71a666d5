#include "progression/skill_loot.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/i_identifier.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

// Stands for a skill: a data asset known by a string ID.
struct FakeSkill : DataAsset, IIdentifier<std::string> {
  explicit FakeSkill(std::string skillId) : skillId(std::move(skillId)) {}
  std::string ID() const override { return skillId; }
  std::string skillId;
};

struct SkillLootTest : ::testing::Test {
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  SharedValue<std::string>& equipped = engine.Assets().Create<SharedValue<std::string>>("EquippedSkill");
  SkillLoot& loot = engine.Assets().Create<SkillLoot>("FireLoot");
  // The asset name and the skill ID differ on purpose: a loot that stored "Fire" instead of
  // "fireball" would fail.
  FakeSkill& fire = engine.Assets().Create<FakeSkill>("Fire", "fireball");
  FakeSkill& ice = engine.Assets().Create<FakeSkill>("Ice", "iceshard");
};

TEST_F(SkillLootTest, TakeEquipsTheDefaultSkillOverTheEquippedOne) {
  loot.appliedAsset = &equipped;
  loot.defaultLoot = &fire;
  equipped.SetValue("iceshard");
  loot.Take();
  EXPECT_EQ(equipped.Value(), "fireball");
  // A skill passed to Take wins over defaultLoot, which still points at fire.
  loot.Take(&ice);
  EXPECT_EQ(equipped.Value(), "iceshard");
}

TEST_F(SkillLootTest, MissingPiecesWarnAndLeaveTheEquippedSkill) {
  // A data asset without a string ID. It fits the defaultLoot pointer, so the mismatch can only be
  // found when the loot is taken.
  auto& notASkill = engine.Assets().Create<SharedValue<int>>("Gold");
  struct Case {
    const char* name;
    bool applied;
    DataAsset* skill;
    const char* warning;
  } cases[] = {
      {"no applied asset", false, &fire, "SkillLoot has no appliedAsset to equip to"},
      {"no skill", true, nullptr, "SkillLoot has no skill"},
      {"not a skill", true, &notASkill, "SkillLoot: Gold is not a skill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log keeps a warning from an earlier case from satisfying this one.
    log.Clear();
    equipped.SetValue("iceshard");
    loot.appliedAsset = c.applied ? &equipped : nullptr;
    loot.defaultLoot = c.skill;
    loot.Take();
    EXPECT_EQ(equipped.Value(), "iceshard");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  }
}

}  // namespace
}  // namespace yg
