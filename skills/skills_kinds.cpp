/*
 * Binds the C++ types of the skills folder to the text names by which a TypeRegistry knows them. A
 * single function does it in one pass, grouped into framework, skill catalogue, status effects,
 * effect hooks and items. It only pairs names with types; what a kind exposes is set elsewhere, as
 * SkillSlot does in its own Describe.
 */
#include "skills/skills_kinds.h"

#include "platform/reflect.h"
#include "skills/berseker_soul.h"
#include "skills/change_float.h"
#include "skills/change_int.h"
#include "skills/curse.h"
#include "skills/damager_float_effect.h"
#include "skills/damager_int_effect.h"
#include "skills/death_blow.h"
#include "skills/effect.h"
#include "skills/exemple_effect.h"
#include "skills/heal_by_tag.h"
#include "skills/health_effect.h"
#include "skills/helheim_breath.h"
#include "skills/idunn_blood.h"
#include "skills/idunn_breeze.h"
#include "skills/inventory_action.h"
#include "skills/item.h"
#include "skills/item_collection.h"
#include "skills/item_database.h"
#include "skills/item_loot.h"
#include "skills/locked_inventory.h"
#include "skills/mjolnir.h"
#include "skills/runtime_inventory.h"
#include "skills/scene_object_hook.h"
#include "skills/skill_action.h"
#include "skills/skill_affected.h"
#include "skills/skill_base.h"
#include "skills/skill_database.h"
#include "skills/skill_slot.h"
#include "skills/state_affecter.h"
#include "skills/state_effect.h"
#include "skills/status_buttons.h"
#include "skills/status_effect.h"
#include "skills/statusable.h"
#include "skills/svalinn.h"
#include "skills/update_event_raiser.h"
#include "skills/vikings_soul.h"

namespace yg {

// A new kind needs its header included above and a line here, placed after the line of its base.
// The string is independent of the C++ identifier, so renaming a class does not rename its kind.
void RegisterSkillsKinds(TypeRegistry& types) {
  // Skill framework.
  types.Register<SkillBase>("SkillBase");
  types.Register<TimedSkill>("TimedSkill");
  // These strings repeat what the classes report themselves, SkillDatabase through KindName() and
  // SkillAffected through kKindName, so both places must change together.
  types.Register<SkillDatabase>("SkillDatabase");
  types.Register<SkillAffected>("SkillAffected");
  types.Register<SkillSlot>("SkillSlot");
  types.Register<SkillAction>("SkillAction");
  types.Register<UpdateEventRaiser>("UpdateEventRaiser");
  // The catalogue.
  types.Register<Mjolnir>("Mjolnir");
  types.Register<Svalinn>("Svalinn");
  types.Register<IdunnBlood>("IdunnBlood");
  types.Register<IdunnBreeze>("IdunnBreeze");
  types.Register<BersekerSoul>("BersekerSoul");
  types.Register<DeathBlow>("DeathBlow");
  types.Register<Curse>("Curse");
  types.Register<HelheimBreath>("HelheimBreath");
  types.Register<VikingsSoul>("VikingsSoul");
  // Status effects.
  types.Register<Statusable::StatusEffect>("Statusable.StatusEffect");
  // The row type registered just before is nested in Statusable and carries its owner's name with
  // a dot, which leaves the plain name StatusEffect free for the item effect further down.
  types.Register<Statusable>("Statusable");
  types.Register<StateEffect>("StateEffect");
  types.Register<ExempleEffect>("ExempleEffect");
  types.Register<StateAffecter>("StateAffecter");
  types.Register<StatusButtons>("StatusButtons");
  // Effect hooks.
  types.Register<Effect>("Effect");
  types.Register<ChangeFloat>("ChangeFloat");
  types.Register<ChangeInt>("ChangeInt");
  types.Register<DamagerFloatEffect>("DamagerFloatEffect");
  types.Register<DamagerIntEffect>("DamagerIntEffect");
  types.Register<HealthEffect>("HealthEffect");
  // This is the namespace-level class built on HookEffect<Statusable>, a different type from
  // Statusable::StatusEffect.
  types.Register<StatusEffect>("StatusEffect");
  // Unlike StatusEffect, this one is a Component placed on a scene object.
  types.Register<SceneObjectHook>("SceneObjectHook");
  types.Register<HealByTag>("HealByTag");
  // Items and inventory.
  types.Register<Item>("Item");
  types.Register<ItemDatabase>("ItemDatabase");
  types.Register<ItemCollection>("ItemCollection");
  types.Register<RuntimeInventory>("RuntimeInventory");
  types.Register<LockedInventory>("LockedInventory");
  types.Register<InventoryAction>("InventoryAction");
  types.Register<ItemLoot>("ItemLoot");
}

}  // namespace yg
