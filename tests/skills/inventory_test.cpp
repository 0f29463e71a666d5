// Items held in the character's inventory and what their effects do to the sword's damage,
// the character's health and shared numbers; the locked inventory's set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/damager.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "skills/change_int.h"
#include "skills/damager_int_effect.h"
#include "skills/health_effect.h"
#include "skills/inventory_action.h"
#include "skills/item_database.h"
#include "skills/locked_inventory.h"
#include "skills/runtime_inventory.h"

namespace yg {
namespace {

// Builds a hero with health and an inventory, a child object that carries the sword's damage, and
// a database of two items. Tests add and remove items through the action, which reaches the
// inventory through the shared added and removed events; raising the update event by hand makes
// the effects of held items act. Nothing raises that event by itself here, so each change in
// health or damage can be tied to one call.
struct Inventory : ::testing::Test {
  Inventory() {
    // Attached before the hero is built, so that messages logged while building are captured too.
    attached.emplace(engine.Log(), log);
    // Built detached: the inventory subscribes to its events when it is created.
    std::unique_ptr<SceneObject> built = engine.CreateDetached("Hero");
    SceneObject& hero = *built;
    health = &hero.AddComponent<Health>();
    RuntimeInventory& inventory = hero.AddComponent<RuntimeInventory>();
    inventoryRef = &inventory;
    hero.AddTag("Player");
    health->maxHealth = 100;
    SceneObject& swordObject = hero.CreateChild("Sword");
    // The damage effect finds its target by this tag, so the sword needs one of its own apart from
    // the hero's.
    swordObject.AddTag("Sword");
    sword = &swordObject.AddComponent<Damager>();
    sword->damageAmount = 10;
    // The action and the inventory must hold the same database, collection and events. The action
    // raises what the inventory listens to, so a different asset on one side would cut the link.
    action.database = &database;
    action.inventory = &held;
    action.added = &added;
    action.removed = &removed;
    inventory.database = &database;
    inventory.added = &added;
    inventory.removed = &removed;
    inventory.itemCount = &itemCount;
    inventory.maxStack = 3;
    inventory.dictionaryInventory = &held;
    // An edge adding 4 damage per copy: a curve passing the amount through, a strength of the stack.
    edgeDamage.tag = std::string("Sword");
    edgeDamage.updateEffect = &update;
    edgeDamage.amount = 4;
    edgeDamage.appliedCurve = EasingCurve::Linear(0, 0, 100, 100);
    // With two copies the applied curve gives 4, the stack curve gives 2 and both multipliers are
    // 1, so 4 x 2 = 8 is added to the sword's 10.
    edgeDamage.stackCurve = EasingCurve::Linear(0, 0, 10, 10);
    edgeDamage.timeMultiplier = 1;
    edgeDamage.valueMultiplier = 1;
    Item& edge = MakeItem("Edge", {&edgeDamage});
    (void)edge;
    regen.tag = std::string("Player");
    regen.updateEffect = &update;
    regen.amount = 5;
    regen.valueMultiplier = 1;
    regen.timeMultiplier = 1;
    MakeItem("Regen", {&regen});
    // The scene takes ownership here. The object itself does not move in memory, so the component
    // pointers taken above stay valid; the wiring has to be complete by now.
    heroRef = &engine.Scenes().ActiveScene()->AddRoot(std::move(built));
    engine.Step(0.1f);
  }
  // Creates an item whose asset name is also the ID that the action takes, and appends it to the
  // database without looking for an equal ID. The item refers to the given effects and does not
  // copy them, so a test can read the stack and registration from its own effect variable.
  Item& MakeItem(const char* id, std::vector<Effect*> effects) {
    Item& item = engine.Assets().Create<Item>(id);
    item.id = id;
    for (Effect* e : effects) item.effects.emplace_back(e);
    database.database.emplace_back(&item);
    return item;
  }

  // Declared first because the asset fields below are created from it while the members are
  // initialised, before the constructor body runs.
  Engine engine;
  CaptureSink log;
  std::optional<ScopedSink> attached;
  ItemDatabase& database = engine.Assets().Create<ItemDatabase>("Items");
  SharedEvent<std::string>& added = engine.Assets().Create<SharedEvent<std::string>>("ItemAdded");
  SharedEvent<std::string>& removed = engine.Assets().Create<SharedEvent<std::string>>("ItemRemoved");
  SharedEvent<>& update = engine.Assets().Create<SharedEvent<>>("ItemUpdate");
  SharedValue<int>& itemCount = engine.Assets().Create<SharedValue<int>>("ItemCount");
  SharedCollection& held = engine.Assets().Create<SharedCollection>("Held");
  InventoryAction& action = engine.Assets().Create<InventoryAction>("Inventory");
  DamagerIntEffect& edgeDamage = engine.Assets().Create<DamagerIntEffect>("EdgeDamage");
  HealthEffect& regen = engine.Assets().Create<HealthEffect>("RegenHeal");
  // Pointers into the hero and its sword child, set by the constructor; they own nothing.
  Health* health = nullptr;
  RuntimeInventory* inventoryRef = nullptr;
  SceneObject* heroRef = nullptr;
  Damager* sword = nullptr;
};

TEST_F(Inventory, CopiesOfADamageItemRaiseTheSwordAndTheLastRemovalRestoresIt) {
  ASSERT_EQ(sword->DamageAmount(), 10);
  action.Add("Edge");
  EXPECT_EQ(sword->DamageAmount(), 14);
  action.Add("Edge");
  EXPECT_EQ(sword->DamageAmount(), 18) << "4 per copy";
  // With both copies held, an update must replace the effect's entry and not add to it, or the
  // damage would grow by 8 each time.
  update.Raise();
  EXPECT_EQ(sword->DamageAmount(), 18);
  EXPECT_EQ(sword->StackDamage().Additionals().size(), 1u) << "one entry, keyed by the effect";
  // The key is the effect's instance ID as text and holds no copy number, which is why two copies
  // share one entry.
  EXPECT_EQ(sword->StackDamage().Additionals()[0].first, std::to_string(edgeDamage.InstanceId()));
  action.Remove("Edge");
  EXPECT_EQ(sword->DamageAmount(), 14) << "a removed copy takes its share back at once";
  action.Remove("Edge");
  EXPECT_EQ(sword->DamageAmount(), 10);
  EXPECT_TRUE(sword->StackDamage().Additionals().empty());
  EXPECT_FALSE(edgeDamage.IsRegistered());
  EXPECT_FALSE(inventoryRef->HasItem("Edge"));
  // The effect has left the event, so raising it must not bring the damage back.
  update.Raise();
  EXPECT_EQ(sword->DamageAmount(), 10);
}

TEST_F(Inventory, CountsClampAtMaxStackAndTheLastCopyTakesTheCounterAway) {
  std::vector<int> stacks;
  for (int i = 0; i < 4; ++i) {
    action.Add("Edge");
    stacks.push_back(edgeDamage.stack);
  }
  EXPECT_EQ(stacks, (std::vector<int>{1, 2, 3, 3}));
  action.Add("Regen");
  // Three copies of Edge and one of Regen; the fourth Edge, beyond maxStack, is not counted. The
  // collection below has 2 entries because it counts IDs, not copies.
  EXPECT_EQ(itemCount.Value(), 4);
  EXPECT_EQ(held.Count(), 2u);
  EXPECT_EQ(inventoryRef->ItemIDs(), (std::vector<std::string>{"Edge", "Regen"}));
  ASSERT_NE(heroRef->Find("Regen"), nullptr) << "the counter, named after its item";
  action.Remove("Regen");
  engine.Step(0.1f);
  EXPECT_EQ(heroRef->Find("Regen"), nullptr);
  EXPECT_FALSE(held.Contains("Regen"));
  action.Remove("Regen");  // not held: the action raises nothing
  // Three copies are left and five are asked for, so the removal has to stop when nothing is held
  // and not take the count below 0.
  action.RemoveRandomItems(5);
  EXPECT_EQ(itemCount.Value(), 0);
  action.RemoveRandomItem();
  EXPECT_EQ(held.Count(), 0u);
}

TEST_F(Inventory, AnUnknownIdIsCountedWithoutItemStepsAndAnEmptyDatabaseThrows) {
  // The ID is in no database entry, so a warning is logged, yet it is still held and counted;
  // there is just no item whose effects could run.
  action.Add("Nothing");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Database ID doesnt exist: Nothing"));
  EXPECT_TRUE(inventoryRef->HasItem("Nothing"));
  EXPECT_EQ(itemCount.Value(), 1);
  database.database.clear();
  EXPECT_THROW(action.AddRandomItem(), std::runtime_error);
  // Asking for no items picks nothing, so the empty database that made the call above throw does
  // not matter.
  action.AddRandomItems(0);
}

TEST_F(Inventory, AHealthEffectHealsOnEachUpdateWhileHeld) {
  health->Hurt(50);
  update.Raise();
  EXPECT_EQ(health->CurrentHealth(), 50) << "not held";
  action.Add("Regen");
  update.Raise();
  EXPECT_EQ(health->CurrentHealth(), 55);
  action.Remove("Regen");
  action.Add("Regen");  // re-added: still one registration
  // One registration takes the health from 55 to 60; one left over from before the removal would
  // make it 65.
  update.Raise();
  EXPECT_EQ(health->CurrentHealth(), 60);
  action.Remove("Regen");
  update.Raise();
  EXPECT_EQ(health->CurrentHealth(), 60);
}

TEST_F(Inventory, HookLookupsAndStackResults) {
  HealthEffect& plain = engine.Assets().Create<HealthEffect>("Plain");
  struct Case {
    int stack;
    float result;
  } cases[] = {{1, 0.02f}, {10, 0.2f}, {15, 0.2f}};
  for (const Case& c : cases) {
    plain.SetStack(c.stack);
    EXPECT_FLOAT_EQ(plain.StackResult(), c.result) << c.stack;
  }
  EXPECT_EQ(plain.stack, 10);
  plain.tag = std::string("Nobody");
  EXPECT_FALSE(plain.TryGetHook().second);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "no tagged object: silent";
  // An object with this tag exists, but it carries a Damager and no Health, which is what this
  // effect hooks onto. That case is logged, unlike a tag that nobody carries.
  plain.tag = std::string("Sword");
  EXPECT_FALSE(plain.TryGetHook().second);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Effect is missing his hook"));

  // A damage effect whose strength truncates to 0 adds nothing, whatever its amount.
  edgeDamage.valueMultiplier = 0.9f;
  edgeDamage.timeMultiplier = 0.1f;
  edgeDamage.stackCurve = EasingCurve::Linear(0, 0, 1, 1);
  edgeDamage.amount = 50;
  // Stack 10 x 0.1 is 1 on the curve, which gives 1, and x 0.9 makes a strength of 0.9. It is cut
  // to 0 before the amount is applied; cutting after it would give 0.9 x 50 = 45.
  edgeDamage.SetStack(10);
  EXPECT_EQ(edgeDamage.AppliedAdditionalDamage(), 0);
}

TEST_F(Inventory, ChangeIntAddsItsTruncatedAmountByChance) {
  auto& gold = engine.Assets().Create<SharedValue<int>>("Gold");
  auto& change = engine.Assets().Create<ChangeInt>("TitheGold");
  change.amount = 7;
  change.change = ChangeInt::ChangeType::Add;
  change.variable = &gold;
  change.valueMultiplier = 1.5f;
  change.timeMultiplier = 1;
  change.SetStack(1);
  change.ApplyEffect();
  EXPECT_EQ(gold.Value(), 10) << "1.5 x 7 = 10.5, truncated";
  // Set writes the same truncated 10, where another Add would have made it 20.
  change.change = ChangeInt::ChangeType::Set;
  change.ApplyEffect();
  EXPECT_EQ(gold.Value(), 10);
  // At chance 0 none of the 50 tries may pass; the seed keeps the draws the same from run to run.
  change.chance = 0;
  change.change = ChangeInt::ChangeType::Add;
  GlobalRandom().Seed(3);
  for (int i = 0; i < 50; ++i) change.ApplyEffect();
  EXPECT_EQ(gold.Value(), 10);
}

// A number an item raised when it came (maximum health, defense) goes back down by exactly
// what each copy added when that copy leaves; gains made on the update event stay.
TEST_F(Inventory, ChangesMadeOnAddAreTakenBackCopyByCopy) {
  auto& maxHealth = engine.Assets().Create<SharedValue<int>>("MaxHealth", 100);
  auto& hide = engine.Assets().Create<ChangeInt>("HideHealth");
  hide.amount = 10;
  hide.change = ChangeInt::ChangeType::Add;
  hide.variable = &maxHealth;
  // Makes each copy act as soon as it is added, without waiting for the update event.
  hide.autoApplyOnAdd = true;
  hide.stackCurve = EasingCurve::Linear(0, 0, 10, 10);
  hide.timeMultiplier = 1;
  hide.valueMultiplier = 1;
  hide.updateEffect = &update;
  MakeItem("Hide", {&hide});
  action.Add("Hide");
  action.Add("Hide");
  EXPECT_EQ(maxHealth.Value(), 130) << "+10 for the first copy, +20 at stack 2";
  update.Raise();
  EXPECT_EQ(maxHealth.Value(), 150) << "an update gain";
  // The copies leave in reverse order: the second takes back its 20 (150 to 130), then the first
  // its 10 (130 to 120). The 20 gained on the update remains above the starting 100.
  action.Remove("Hide");
  EXPECT_EQ(maxHealth.Value(), 130);
  action.Remove("Hide");
  EXPECT_EQ(maxHealth.Value(), 120) << "the update gain stays";
}

// A run ends holding an item whose effect acts on the update event; the next run's inventory
// starts empty (the inventory enabled again, as a new hero's is). The item no longer held must
// not act there, nor draw its chance from the generator (which would change how the whole next
// run plays), and taken again it acts once per update as in a first run.
TEST_F(Inventory, ANewInventoryLeavesNoEffectOfTheLastOnesItemsOnTheUpdateEvent) {
  auto& gold = engine.Assets().Create<SharedValue<int>>("Gold");
  auto& tithe = engine.Assets().Create<ChangeInt>("TitheGold");
  tithe.amount = 5;
  tithe.change = ChangeInt::ChangeType::Add;
  tithe.variable = &gold;
  tithe.chance = 100;
  tithe.valueAdditional = 1;  // a strength even at stack 0
  // The stack plays no part in the strength, which is 1 throughout. A registration left behind
  // would therefore show as 5 more gold even if the stack had gone back to 0.
  tithe.valueMultiplier = 0;
  tithe.updateEffect = &update;
  MakeItem("Tithe", {&tithe});
  action.Add("Tithe");
  update.Raise();
  ASSERT_EQ(gold.Value(), 5);

  inventoryRef->SetEnabled(false);
  inventoryRef->SetEnabled(true);
  gold.ResetToInitial(true);
  GlobalRandom().Seed(9);
  // Saved right after seeding: a chance drawn during the raise would change the state, which shows
  // an effect still at work even when the gold stays the same.
  const Random::State before = GlobalRandom().GetState();
  update.Raise();
  EXPECT_EQ(gold.Value(), 0) << "not held in this run";
  EXPECT_EQ(GlobalRandom().GetState(), before) << "no chance drawn for it";
  EXPECT_TRUE(inventoryRef->ItemIDs().empty());

  action.Add("Tithe");
  update.Raise();
  EXPECT_EQ(gold.Value(), 5) << "held again: once per update";
}

TEST_F(Inventory, ALockedInventoryKeepsASetAndRunsEachItemOnce) {
  auto& list = engine.Assets().Create<SharedStringList>("Relics");
  // Put in before the inventory exists, to show that its creation empties the list.
  list.Add("Stale");
  std::unique_ptr<SceneObject> shrine = engine.CreateDetached("Shrine");
  LockedInventory& locked = shrine->AddComponent<LockedInventory>();
  locked.database = &database;
  locked.inventory = &list;
  engine.Scenes().ActiveScene()->AddRoot(std::move(shrine));
  engine.Step(0.1f);
  EXPECT_EQ(list.Count(), 0u) << "cleared when created";
  health->Hurt(50);
  // Gives the heal the strength of one copy, so an update heals 5; a second registration from the
  // repeated ID would show as 60.
  regen.SetStack(1);
  list.Add("Regen");
  list.Add("Regen");
  EXPECT_EQ(list.Count(), 1u) << "the repeated ID is refused";
  update.Raise();
  EXPECT_EQ(health->CurrentHealth(), 55) << "one registration";
  regen.SetStack(0);
  list.Remove("Regen");
  EXPECT_FALSE(regen.IsRegistered());
  EXPECT_TRUE(locked.lockedInventory.empty());
}

}  // namespace
}  // namespace yg
