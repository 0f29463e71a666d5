// The slot's target list, its recharge and the equipped skill's lookups, on the kit's
// character and two enemies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/curse.h"
#include "tests/skills/skill_kit.h"

namespace yg {
namespace {

// Counts the targets handed to it.
struct CountingSkill : SkillBase {
  // Keeps call order and repeats, so a test can check both the sequence and a target handed over
  // twice.
  std::vector<std::string> seen;
  void Affect(SkillAffected& target) override { seen.push_back(target.Owner().Name()); }
};

// The base is built first, so the kit's opening frame runs before this skill is in the database.
// The reload time of 2 is what the recharge figures below start from.
struct Slots : ::testing::Test, skilltest::SkillKit {
  CountingSkill& counting = Skill<CountingSkill>("Counting", 2);
};

TEST_F(Slots, TheCharacterComesFirstAndTargetsFollowTheVolume) {
  equipped.SetValue("Counting");
  slot->Use();
  EXPECT_EQ(counting.seen, (std::vector<std::string>{"Hero", "EnemyA", "EnemyB"}));
  // 50 units away is far beyond the radius of 5; the frame that follows lets the volume notice the
  // exit.
  enemyA->GetTransform().SetPosition({50, 0, 0});
  Frames(1);
  ASSERT_EQ(slot->SkillAffecteds().size(), 2u) << "left the volume";
  engine.Destroy(*enemyB);
  Frames(1);
  ASSERT_EQ(slot->SkillAffecteds().size(), 1u) << "destroyed";
  // The first use started a recharge of 2, and this tick consumes it whole. Without it the second
  // use would be refused and `seen` would stay empty.
  slot->Tick(2.0f);
  counting.seen.clear();
  slot->Use();
  EXPECT_EQ(counting.seen, std::vector<std::string>{"Hero"}) << "the character alone still fires";
}

TEST_F(Slots, ATargetHeldTwiceIsHandedTwiceAndMustLeaveTwice) {
  SkillAffected& a = *enemyA->GetComponent<SkillAffected>();
  // The volume has already registered this enemy, so this is a second entry, placed at the end of
  // the list.
  slot->AddSkilleable(a);
  equipped.SetValue("Counting");
  slot->Use();
  EXPECT_EQ(counting.seen, (std::vector<std::string>{"Hero", "EnemyA", "EnemyB", "EnemyA"}));
  // One call drops one entry: four become three, and the next call leaves two, the hero and
  // EnemyB.
  slot->RemoveSkilleable(a);
  EXPECT_EQ(slot->SkillAffecteds().size(), 3u);
  slot->RemoveSkilleable(a);
  EXPECT_EQ(slot->SkillAffecteds().size(), 2u);
  EXPECT_EQ(a.destroyCallback.Count(), 0u) << "both registrations are gone";
}

TEST_F(Slots, RechargeAndTheCasesThatDoNothing) {
  // `usesAfterTwo` is how many of two back-to-back calls get through: one when the first starts a
  // recharge, both when the reload is 0, none when no skill is found.
  struct Case {
    const char* name;
    const char* id;
    float reload;
    int usesAfterTwo;
  } cases[] = {{"recharging", "Counting", 2, 1}, {"no recharge", "Counting", 0, 2}, {"no skill", "", 2, 0},
               {"unknown ID", "Nothing", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uses.clear();
    log.Clear();
    counting.reloadTime = c.reload;
    // The slot is shared by all the cases; 10 outlasts the longest reload of 2, so none inherits a
    // running recharge.
    slot->Tick(10.0f);
    equipped.SetValue(c.id);
    slot->Use();
    slot->Use();
    EXPECT_EQ(static_cast<int>(uses.size()), c.usesAfterTwo);
    if (c.reload == 0 && c.usesAfterTwo) {
      EXPECT_EQ(cooldown.Value(), 0.0f);
    }
    if (std::string(c.id) == "Nothing") {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "Database ID doesnt exist: Nothing"));
    }
  }
}

TEST_F(Slots, TickRateIntTicksAndRemovingTheSkillMidRecharge) {
  slot->tickRate = 0.5f;
  equipped.SetValue("Counting");
  slot->Use();
  slot->Tick(1);  // the int form does nothing
  EXPECT_FLOAT_EQ(cooldown.Value(), 2.0f);
  // The form without an argument advances by `tickRate`, so 2.0 drops to 1.5.
  slot->Tick();
  EXPECT_FLOAT_EQ(cooldown.Value(), 1.5f);
  action.RemoveSkill();
  EXPECT_EQ(equipped.Value(), "");
  slot->Use();
  EXPECT_EQ(uses.size(), 1u);
  // Three ticks of 0.5 use up the remaining 1.5 exactly.
  for (int i = 0; i < 3; ++i) slot->Tick();
  EXPECT_TRUE(slot->IsReady()) << "the recharge finishes without a skill";
  EXPECT_EQ(cooldown.Value(), 0.0f);
}

TEST_F(Slots, RandomSkillsComeFromTheWholeListAndAnEmptyListThrows) {
  Skill<Curse>("Curse", 1);
  // Checks membership only; it doesn't demand that both skills turn up in the 20 draws.
  for (int i = 0; i < 20; ++i) {
    action.RandomizeSkill();
    EXPECT_TRUE(equipped.Value() == "Counting" || equipped.Value() == "Curse");
  }
  database.database.clear();
  // A known value, so the last check can tell that the failed draw left the equipped skill as it
  // was.
  equipped.SetValue("Curse");
  EXPECT_THROW(action.RandomizeSkill(), std::runtime_error);
  EXPECT_EQ(equipped.Value(), "Curse");
}

// A copy of the character (a template instance) starts with its own targets and a fresh
// recharge, whatever the original was doing.
TEST_F(Slots, ACopyStartsReadyWithItsOwnTargets) {
  equipped.SetValue("Counting");
  slot->Use();
  // The original has to be recharging here, or a ready copy would prove nothing.
  ASSERT_FALSE(slot->IsReady());
  SceneObject& copy = engine.Instantiate(character);
  Frames(1);
  auto* copied = copy.GetComponentInChildren<SkillSlot>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsReady());
  ASSERT_FALSE(copied->SkillAffecteds().empty());
  // Compared by address, since a name could not tell the copy's own character from the original.
  EXPECT_EQ(&copied->SkillAffecteds()[0].Get()->Owner(), &copy);
  EXPECT_EQ(slot->SkillAffecteds().size(), 3u) << "the original keeps its own list";
}

TEST_F(Slots, TargetsWithoutTheTagOrAnyTagAreNotAffected) {
  auto& curse = Skill<Curse>("Curse", 0);
  curse.affectedTag = &enemyTag;
  // EnemyB stays in the slot's list and is still a target; only the skill's tag check can now
  // spare it.
  enemyB->RemoveTag("Enemy");
  equipped.SetValue("Curse");
  slot->Use();
  // The curse takes EnemyA from level 5 to 1, while EnemyB keeps its 5.
  EXPECT_EQ(LevelOf(*enemyA).level.Value(), 1);
  EXPECT_EQ(LevelOf(*enemyB).level.Value(), 5);
  EXPECT_FALSE(curse.Equals(nullptr));
  EXPECT_TRUE(curse.Equals(&counting) == false);
}

}  // namespace
}  // namespace yg
