// The nine skills, each equipped through SkillAction on a character whose slot touches two
// enemies: used, recharged, and checked on the enemies and the character, lasting parts
// included, until every value is back where it was.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/feedback/position_feedback.h"
#include "skills/berseker_soul.h"
#include "skills/curse.h"
#include "skills/death_blow.h"
#include "skills/helheim_breath.h"
#include "skills/idunn_blood.h"
#include "skills/idunn_breeze.h"
#include "skills/mjolnir.h"
#include "skills/svalinn.h"
#include "skills/vikings_soul.h"
#include "tests/skills/skill_kit.h"

namespace yg {
namespace {

using skilltest::SkillKit;

// Adds to the kit the shared numbers, events and orb template that the skills act on. The fields
// are created from the kit's engine, which exists by then because base classes are constructed
// before members. The starting values 3, 10 and 6 are the ones the tests expect back once the
// lasting parts have ended.
struct Catalogue : ::testing::Test, SkillKit {
  SharedValue<int>& defense = engine.Assets().Create<SharedValue<int>>("PlayerDefense", 3);
  SharedValue<bool>& overlay = engine.Assets().Create<SharedValue<bool>>("Overlay");
  SharedValue<int>& sword = engine.Assets().Create<SharedValue<int>>("SwordDamage", 10);
  SharedValue<int>& arrow = engine.Assets().Create<SharedValue<int>>("ArrowDamage", 6);
  SceneObjectEvent& enemyDestroyed = engine.Assets().Create<SceneObjectEvent>("EnemyDestroyed");
  SharedValue<Vector3>& playerPosition = engine.Assets().Create<SharedValue<Vector3>>("PlayerPosition");
  Template& orb = engine.Assets().Create<Template>("Orb");

  // Svalinn on the character's defense and Berseker's Soul on its damages, counted down by the
  // update event.
  Svalinn& WiredSvalinn(float reload) {
    auto& svalinn = Skill<Svalinn>("Svalinn", reload);
    svalinn.affectedTag = &playerTag;
    svalinn.playerDefense = &defense;
    svalinn.svalinnOverlay = &overlay;
    // Counts the lasting part down; left unset, the skill would end within the use itself, as a
    // later test checks.
    svalinn.onUpdate = &update;
    return svalinn;
  }
  // Leaves the skill's overlay unset, so in the tests that use both helpers the overlay flag shows
  // Svalinn alone.
  BersekerSoul& WiredBerseker(float reload) {
    auto& berseker = Skill<BersekerSoul>("BersekerSoul", reload);
    berseker.affectedTag = &playerTag;
    berseker.playerSwordDamage = &sword;
    berseker.playerArrowDamage = &arrow;
    berseker.onUpdate = &update;
    return berseker;
  }
};

// One row of the table, used by EachSkill in the order make, used, ended. The name must be the ID
// under which make registers the skill, and reloadTime must equal the reload that make passes,
// because the slot's cooldown is compared with it.
struct SkillCase {
  const char* name;
  float reloadTime;
  // Builds the skill (registered in the database) and returns its ID.
  std::function<void(Catalogue&)> make;
  // Checked right after the use.
  std::function<void(Catalogue&)> used;
  // Seconds the lasting part runs (0: none), then checked once it has ended.
  float lasting;
  // Called for skills without a lasting part too, so it must hold at least an empty lambda;
  // calling an unset std::function throws.
  std::function<void(Catalogue&)> ended;
};

int Hp(SceneObject* o) { return SkillKit::HealthOf(*o).CurrentHealth(); }

const SkillCase kSkills[] = {
    {"Mjolnir", 3,
     [](Catalogue& c) {
       auto& s = c.Skill<Mjolnir>("Mjolnir", 3);
       s.affectedTag = &c.enemyTag;
       s.playerConstant = &c.playerTag;
       s.damage = 7;
       s.onUpdate = &c.update;
     },
     [](Catalogue& c) {
       EXPECT_EQ(Hp(c.enemyA), 100) << "the hammer lands after timeBeforeImpact";
       EXPECT_EQ(c.Effects(), 1) << "one effect, at the character";
     },
     0.2f,
     [](Catalogue& c) {
       EXPECT_EQ(Hp(c.enemyA), 93);
       EXPECT_EQ(Hp(c.enemyB), 93);
       EXPECT_EQ(Hp(&c.character), 100);
     }},
    {"Svalinn", 5,
     [](Catalogue& c) {
       auto& s = c.Skill<Svalinn>("Svalinn", 5);
       s.affectedTag = &c.playerTag;
       s.playerDefense = &c.defense;
       s.svalinnOverlay = &c.overlay;
       s.onUpdate = &c.update;
     },
     [](Catalogue& c) {
       // The starting 3 plus the shield's 500; the end has to take back exactly that.
       EXPECT_EQ(c.defense.Value(), 503);
       EXPECT_TRUE(c.overlay.Value());
     },
     4.0f,
     [](Catalogue& c) {
       EXPECT_EQ(c.defense.Value(), 3);
       EXPECT_FALSE(c.overlay.Value());
     }},
    {"IdunnBlood", 6,
     [](Catalogue& c) {
       auto& s = c.Skill<IdunnBlood>("IdunnBlood", 6);
       s.affectedTag = &c.playerTag;
       s.onEnnemyDestroyed = &c.enemyDestroyed;
       s.orbTemplate = &c.orb;
       s.playerPosition = &c.playerPosition;
       s.onUpdate = &c.update;
       // The template's root is built detached, so no orb stands in the scene until the skill
       // makes one, and a lookup by name finds only spawned orbs.
       c.orb.SetRoot(c.engine.CreateDetached("HealOrb"));
       c.orb.Root()->AddComponent<PositionFeedback>();
       // Differs from the origin, so the destination checked below shows that the orb was sent to
       // this position and not left at a default.
       c.playerPosition.SetValue({0, 1, 0});
     },
     [](Catalogue& c) {
       EXPECT_EQ(c.character.Find("Flash") != nullptr, true) << "the effect is a child of each target";
       EXPECT_NE(c.enemyA->Find("Flash"), nullptr);
       // The event is raised by hand and the enemy itself stays in the scene, so its position (2,
       // 0, 0) can be compared with the orb's.
       c.enemyDestroyed.Raise(c.enemyA);
       SceneObject* orb = c.engine.Scenes().ActiveScene()->Find("HealOrb");
       ASSERT_NE(orb, nullptr);
       EXPECT_EQ(orb->GetTransform().Position(), Vector3(2, 0, 0));
       EXPECT_EQ(orb->GetComponent<PositionFeedback>()->destination, Vector3(0, 1, 0));
       // The later check looks for an orb by name, so this one has to go or it would be found
       // there.
       c.engine.Destroy(*orb);
     },
     5.0f,
     [](Catalogue& c) {
       c.enemyDestroyed.Raise(c.enemyB);
       c.Frames(1);
       EXPECT_EQ(c.engine.Scenes().ActiveScene()->Find("HealOrb"), nullptr) << "no orb once the time is up";
     }},
    {"IdunnBreeze", 2,
     [](Catalogue& c) {
       auto& s = c.Skill<IdunnBreeze>("IdunnBreeze", 2);
       s.affectedTag = &c.playerTag;
       SkillKit::HealthOf(c.character).Hurt(30);
       for (const char* status : {"Frozen", "Burning", "Poisoned"}) SkillKit::StatusOf(c.character).AddStatus(status, 9);
     },
     [](Catalogue& c) {
       // 100 less the 30 taken above is 70, and the skill gives back 10.
       EXPECT_EQ(Hp(&c.character), 80);
       EXPECT_EQ(SkillKit::StatusOf(c.character).ActiveCount(), 0u);
       EXPECT_EQ(Hp(c.enemyA), 100);
     },
     0, [](Catalogue&) {}},
    {"BersekerSoul", 5,
     [](Catalogue& c) {
       auto& s = c.Skill<BersekerSoul>("BersekerSoul", 5);
       s.affectedTag = &c.playerTag;
       s.playerSwordDamage = &c.sword;
       s.playerArrowDamage = &c.arrow;
       s.bersekerOverlay = &c.overlay;
       s.onUpdate = &c.update;
     },
     [](Catalogue& c) {
       EXPECT_EQ(Hp(&c.character), 99) << "the fury's price";
       // Both damages rise by the same 5: 10 to 15 for the sword and 6 to 11 for the arrow.
       EXPECT_EQ(c.sword.Value(), 15);
       EXPECT_EQ(c.arrow.Value(), 11);
       EXPECT_TRUE(c.overlay.Value());
     },
     4.0f,
     [](Catalogue& c) {
       EXPECT_EQ(c.sword.Value(), 10);
       EXPECT_EQ(c.arrow.Value(), 6);
       EXPECT_FALSE(c.overlay.Value());
       // The damages return to their old values but the price does not.
       EXPECT_EQ(Hp(&c.character), 99);
     }},
    {"DeathBlow", 4,
     [](Catalogue& c) {
       auto& s = c.Skill<DeathBlow>("DeathBlow", 4);
       s.affectedTag = &c.enemyTag;
       s.playerTag = &c.playerTag;
       s.onUpdate = &c.update;
       // The limit includes 25 % itself: this enemy is marked with 25 of 100 left, while the other
       // stays out with 26.
       SkillKit::HealthOf(*c.enemyA).Hurt(75);  // exactly 25 %
       SkillKit::HealthOf(*c.enemyB).Hurt(74);  // 26 %
     },
     [](Catalogue& c) {
       EXPECT_EQ(c.Effects(), 1) << "only the marked enemy gets the effect";
       SkillKit::HealthOf(*c.enemyA).Heal(50);  // healed since: still marked
     },
     0.5f,
     [](Catalogue& c) {
       // It stood at 25 + 50 = 75 when the blow came and dies all the same, since targets are
       // chosen at the use and not judged again at the impact.
       EXPECT_FALSE(SkillKit::HealthOf(*c.enemyA).IsAlive());
       EXPECT_EQ(Hp(c.enemyB), 26);
     }},
    {"Curse", 3, [](Catalogue& c) { c.Skill<Curse>("Curse", 3).affectedTag = &c.enemyTag; },
     [](Catalogue& c) {
       EXPECT_EQ(SkillKit::LevelOf(*c.enemyA).level.Value(), 1);
       EXPECT_EQ(SkillKit::LevelOf(*c.enemyB).level.Value(), 1);
       EXPECT_EQ(c.characterLevel->level.Value(), 3) << "the character carries no enemy tag";
     },
     0, [](Catalogue&) {}},
    {"HelheimBreath", 3,
     [](Catalogue& c) {
       auto& s = c.Skill<HelheimBreath>("HelheimBreath", 3);
       s.affectedTag = &c.enemyTag;
       s.status = std::string("Frozen");
     },
     [](Catalogue& c) {
       EXPECT_TRUE(SkillKit::StatusOf(*c.enemyA).HasStatus("Frozen"));
       EXPECT_TRUE(SkillKit::StatusOf(*c.enemyB).HasStatus("Frozen"));
       EXPECT_FALSE(SkillKit::StatusOf(c.character).HasStatus("Frozen"));
       EXPECT_EQ(c.Effects(), 0) << "spawns nothing";
     },
     2.0f,
     [](Catalogue& c) { EXPECT_FALSE(SkillKit::StatusOf(*c.enemyA).HasStatus("Frozen")); }},
    {"VikingsSoul", 3, [](Catalogue& c) { c.Skill<VikingsSoul>("VikingsSoul", 3).affectedTag = &c.playerTag; },
     [](Catalogue& c) {
       EXPECT_EQ(c.characterLevel->level.Value(), 4);
       // The enemy keeps its level because the skill affects only the character's tag; the
       // character itself goes from 3 to 4.
       EXPECT_EQ(SkillKit::LevelOf(*c.enemyA).level.Value(), 5);
       EXPECT_NE(c.character.Find("Flash"), nullptr);
     },
     0, [](Catalogue&) {}},
};

// Catalogue already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EachSkill : public Catalogue, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(EachSkill, EquippedUsedRechargedAndItsLastingPartEndsExactly) {
  const SkillCase& c = GetParam();
  ASSERT_EQ(slot->SkillAffecteds().size(), 3u) << "the character, then both enemies";
  // Has to run before GetData, which looks up the skill that this call registers.
  c.make(*this);
  action.SetValue(database.GetData(c.name));
  ASSERT_EQ(equipped.Value(), c.name);

  slot->Use();
  ASSERT_EQ(uses, std::vector<std::string>{c.name});
  EXPECT_FLOAT_EQ(cooldown.Value(), c.reloadTime);
  c.used(*this);
  // Must be ignored: had it gone through, a second use would be recorded and the lasting part
  // would start anew.
  slot->Use();  // still recharging
  EXPECT_EQ(uses.size(), 1u);

  if (c.lasting > 0) {
    // One frame short of the end the lasting part still runs; the next frame ends it.
    const int frames = static_cast<int>(std::ceil(c.lasting / skilltest::kFrame));
    // Null for a skill that is not a TimedSkill; its frames still run, but there is no timer to
    // ask.
    auto* timed = dynamic_cast<TimedSkill*>(database.GetData(c.name));
    Frames(frames - 1);
    if (timed) {
      EXPECT_TRUE(timed->IsRunning());
    }
    Frames(1);
    if (timed) {
      EXPECT_FALSE(timed->IsRunning());
    }
  }
  c.ended(*this);

  // The cooldown moves by these Tick calls and not by the frames above: with a reload of 5 s, 4.5
  // s leave 0.5 even though 4 s of frames have already run.
  slot->Tick(c.reloadTime - 0.5f);
  EXPECT_FLOAT_EQ(cooldown.Value(), 0.5f);
  // Passes the remaining 0.5 by half a second, so the cooldown has to stop at 0 and not reach
  // -0.5.
  slot->Tick(1.0f);
  EXPECT_EQ(cooldown.Value(), 0.0f);
  slot->Tick(1.0f);
  EXPECT_EQ(cooldown.Value(), 0.0f);
  slot->Use();
  EXPECT_EQ(uses.size(), 2u) << "ready again";
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Nine, EachSkill, ::testing::ValuesIn(kSkills),
                         [](const ::testing::TestParamInfo<SkillCase>& info) { return info.param.name; });

// Applied again while it runs (a recharge shorter than the duration, or the character held
// twice), a timed skill restarts its timer but keeps one use's worth of effect in place, and
// every value returns to what it was when the last timer ends.
TEST_F(Catalogue, ATimedSkillAppliedAgainRestartsWithoutStackingAndRestoresEverything) {
  WiredSvalinn(1);
  WiredBerseker(0);

  equipped.SetValue("Svalinn");
  slot->Use();
  Frames(16);
  // The frames do not recharge the slot, so its 1 s reload is ticked off by hand to allow the
  // second use.
  slot->Tick(1.0f);
  slot->Use();  // 2 s in: the first timer has 2 s left
  EXPECT_EQ(defense.Value(), 503);
  // The first timer would have ended 16 frames into these 31. The shield still stands, and the
  // 32nd frame completes the 4 s of the second use.
  Frames(31);
  EXPECT_EQ(defense.Value(), 503) << "the restarted timer runs 4 s from the second use";
  Frames(1);
  EXPECT_EQ(defense.Value(), 3);
  EXPECT_FALSE(overlay.Value());

  // The character held twice: both entries are handed to the skill in one use.
  slot->AddSkilleable(*character.GetComponent<SkillAffected>());
  equipped.SetValue("BersekerSoul");
  slot->Use();
  EXPECT_EQ(sword.Value(), 15);
  EXPECT_EQ(HealthOf(character).CurrentHealth(), 98) << "the price is paid per application";
  // The reload is 0, so the slot can be used again at once; the 32 frames below count from here.
  slot->Use();
  EXPECT_EQ(sword.Value(), 15);
  Frames(32);
  EXPECT_EQ(sword.Value(), 10);
  EXPECT_EQ(arrow.Value(), 6);
}

// The run ends (the hero and the beat that counts the skills down go with the game scene) while
// Svalinn, Berseker's Soul and Idunn's Blood still run; the run's numbers are reset and a new
// hero's slot starts up. Nothing of the old lasting parts acts in the new run, and each skill
// works there as in a first run.
TEST_F(Catalogue, ANewHerosSlotFindsTheSkillsALastRunLeftRunningIdle) {
  WiredSvalinn(1);
  WiredBerseker(1);
  auto& blood = Skill<IdunnBlood>("IdunnBlood", 1);
  blood.affectedTag = &playerTag;
  blood.onEnnemyDestroyed = &enemyDestroyed;
  blood.orbTemplate = &orb;
  blood.onUpdate = &update;
  orb.SetRoot(engine.CreateDetached("HealOrb"));
  for (const char* id : {"Svalinn", "BersekerSoul", "IdunnBlood"}) {
    equipped.SetValue(id);
    // The three skills share one slot and its cooldown, so the 1 s left by the previous skill has
    // to pass before the next use.
    slot->Tick(1.0f);
    slot->Use();
  }
  ASSERT_EQ(defense.Value(), 503);
  ASSERT_EQ(sword.Value(), 15);
  engine.Destroy(character);
  // With the beat gone nothing raises the update event, so the three timers stop with time left
  // and their effects still in place.
  engine.Destroy(beat);
  Frames(1);
  // Reset while the old shield still counts as raised: if it ended later, it would take its 500
  // from the new 3 and leave -497.
  for (SharedValueBase* v : std::initializer_list<SharedValueBase*>{&defense, &overlay, &sword, &arrow})
    v->ResetToInitial(true);

  SceneObject& hero = engine.CreateObject("Hero2");
  hero.AddTag("Player");
  hero.AddComponent<SkillAffected>();
  hero.AddComponent<Health>().maxHealth = 100;
  SkillSlot& next = hero.AddComponent<SkillSlot>();
  next.database = &database;
  next.skill = &equipped;
  next.cooldown = &cooldown;
  // Raises the same update event as the old beat, so a timer that the new slot's start did not
  // clear would run on and end in the frames below.
  engine.CreateObject("Beat2").AddComponent<UpdateEventRaiser>().event = &update;
  Frames(48);  // 6 s: longer than any of the three would have had left
  EXPECT_EQ(defense.Value(), 3) << "the old shield takes nothing from the new run";
  EXPECT_FALSE(overlay.Value());
  EXPECT_EQ(sword.Value(), 10);
  EXPECT_EQ(arrow.Value(), 6);
  enemyDestroyed.Raise(enemyA);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Find("HealOrb"), nullptr) << "the old blood sends no orb";

  equipped.SetValue("Svalinn");
  next.Use();
  EXPECT_EQ(defense.Value(), 503) << "used again, the shield is raised";
  // One frame more than the 32 that 4 s take.
  Frames(33);
  EXPECT_EQ(defense.Value(), 3);
}

TEST_F(Catalogue, MarkedTargetsDestroyedBeforeTheImpactAreSkipped) {
  auto& mjolnir = Skill<Mjolnir>("Mjolnir", 3);
  mjolnir.affectedTag = &enemyTag;
  mjolnir.playerConstant = &playerTag;
  mjolnir.damage = 7;
  mjolnir.onUpdate = &update;
  equipped.SetValue("Mjolnir");
  slot->Use();
  // Falls between the use, which marks the targets, and the impact, which must pass over the
  // missing one and still hit the other.
  engine.Destroy(*enemyA);
  // Three frames are 0.375 s, which is past the 0.2 s wait before the impact.
  Frames(3);
  EXPECT_EQ(HealthOf(*enemyB).CurrentHealth(), 93);
  EXPECT_EQ(slot->SkillAffecteds().size(), 2u) << "the destroyed enemy left the slot";
  // The marked targets are dropped once the blow has landed, so none is carried into the next use.
  EXPECT_TRUE(mjolnir.Affected().empty());
}

TEST_F(Catalogue, WithoutAnUpdateEventTheLastingPartEndsAtOnce) {
  auto& svalinn = Skill<Svalinn>("Svalinn", 0);
  svalinn.affectedTag = &playerTag;
  svalinn.playerDefense = &defense;
  equipped.SetValue("Svalinn");
  slot->Use();
  // The shield comes and goes within Use. With nothing to count it down, the defense would
  // otherwise stay at 503.
  EXPECT_EQ(defense.Value(), 3);
  EXPECT_FALSE(svalinn.IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Svalinn has no onUpdate event"));
}

TEST_F(Catalogue, BersekerSoulDoesNothingWithoutTheSwordDamage) {
  auto& berseker = Skill<BersekerSoul>("BersekerSoul", 0);
  berseker.affectedTag = &playerTag;
  berseker.onUpdate = &update;
  equipped.SetValue("BersekerSoul");
  slot->Use();
  // The sword's number is looked at before the price is paid, so a skill that cannot act costs no
  // health, starts no timer and shows no effect.
  EXPECT_EQ(HealthOf(character).CurrentHealth(), 100);
  EXPECT_FALSE(berseker.IsRunning());
  EXPECT_EQ(Effects(), 0);
}

}  // namespace
}  // namespace yg
