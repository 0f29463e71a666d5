/*
 * Binds combat types to the strings under which the reflection registry knows them. One function
 * makes the whole run of Register calls, grouped by area of combat, and keeps no state of its own.
 * The sequence matters where a kind names another as its base: Damageable, for one, describes
 * itself with k.Base<Observable>(), a foundation type, so the foundation kinds have to be in the
 * registry before this runs.
 */
#include "combat/combat_kinds.h"

#include "combat/animator_direction_checker.h"
#include "combat/area.h"
#include "combat/areable.h"
#include "combat/attractable.h"
#include "combat/attracter.h"
#include "combat/battle_area.h"
#include "combat/battle_lesson.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/battle_system.h"
#include "combat/jar_area.h"
#include "combat/block_feedback.h"
#include "combat/damageable.h"
#include "combat/damageable_animator.h"
#include "combat/damager.h"
#include "combat/defense.h"
#include "combat/direction_checker.h"
#include "combat/direction_rotate.h"
#include "combat/generate_direction.h"
#include "combat/health.h"
#include "combat/shield.h"
#include "combat/shield_choose_attack.h"
#include "combat/shield_linker.h"
#include "combat/tile.h"
#include "combat/enemy_factory.h"
#include "combat/enemy.h"
#include "combat/enemy_attack_finished.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_behaviour_animation.h"
#include "combat/enemy_linker.h"
#include "combat/enemy_shadow_binder.h"
#include "combat/level.h"
#include "combat/character_damager_linker.h"
#include "combat/character_damage_throw_linker.h"
#include "combat/character_health_linker.h"
#include "combat/character_sword_linker.h"
#include "combat/character_shield_linker.h"
#include "combat/character_icon_linker.h"
#include "combat/character_item_linker.h"
#include "combat/hearts.h"
#include "combat/instinct.h"
#include "combat/level_buff.h"
#include "combat/checker_event_data.h"
#include "combat/controls_base.h"
#include "combat/event_system_controls.h"
#include "combat/input_key_code.h"
#include "combat/pointer.h"
#include "combat/pointer_down.h"
#include "combat/pointer_drag.h"
#include "combat/pointer_up.h"
#include "combat/pointer_up_new.h"
#include "combat/pointer_up_special.h"
#include "combat/ray_cast_router.h"
#include "combat/raycast.h"
#include "combat/raycast_auto_aim.h"
#include "combat/raycast_forwarder.h"
#include "combat/shuriken_factory.h"
#include "combat/shuriken_ui.h"
#include "combat/thrower.h"
#include "combat/frame_event.h"
#include "combat/hero_shield.h"
#include "combat/projectile_flight.h"
#include "combat/swipe_gesture.h"
#include "combat/sword_strike.h"
#include "combat/throw_ammo.h"
#include "platform/reflect.h"

namespace yg {

// A new kind needs its header included above and a line here, placed after its base's line if that
// base is registered here too. The template argument picks the C++ type and the string is the name
// handed to the registry. Nothing in this function ties the two together, so renaming a class
// leaves its string as it was.
void RegisterCombatKinds(TypeRegistry& types) {
  types.Register<Level>("Level");
  types.Register<EnemyFactory>("EnemyFactory");
  types.Register<LevelBuff>("LevelBuff");

  // Damage, health and defense.
  types.Register<Shield>("Shield");
  // Keeps its shields by value in a std::vector<Shield>, which is a described field; the element
  // type is registered on the line before.
  types.Register<Damageable>("Damageable");
  // The class derives from ColliderObserver<Damageable> but is described with
  // k.Base<ColliderObserver<>>(), so the template's default form is the base that has to be known
  // beforehand.
  types.Register<Damager>("Damager");
  types.Register<Defense>("Defense");
  types.Register<Health>("Health");
  // Refers to a Damageable and an Animator but derives from Component, so its place after
  // Damageable is grouping and not a base-before-derived need.
  types.Register<DamageableAnimator>("DamageableAnimator");
  types.Register<BlockFeedback>("BlockFeedback");
  // Directions.
  types.Register<DirectionChecker::Direction>("DirectionChecker.Direction");
  // The nested Direction record goes in ahead of its owner. Its registry name has a dot where C++
  // writes ::, and DirectionParameters below follows the same pattern.
  types.Register<DirectionChecker>("DirectionChecker");
  types.Register<AnimatorDirectionChecker::DirectionParameters>("AnimatorDirectionChecker.DirectionParameters");
  types.Register<AnimatorDirectionChecker>("AnimatorDirectionChecker");
  types.Register<DirectionRotate>("DirectionRotate");
  types.Register<GenerateDirection>("GenerateDirection");
  types.Register<ShieldChooseAttack>("ShieldChooseAttack");
  types.Register<ShieldLinker>("ShieldLinker");
  // Areas and attraction.
  types.Register<Tile>("Tile");
  types.Register<Areable>("Areable");
  types.Register<Area>("Area");
  types.Register<Attractable>("Attractable");
  types.Register<Attracter>("Attracter");
  // Battle loop.
  types.Register<BattleNode>("BattleNode");
  types.Register<BattleMover>("BattleMover");
  types.Register<BattleArea>("BattleArea");
  types.Register<BattleLesson>("BattleLesson");
  // Derives from Component and reaches the area, movers and nodes through references, so
  // inheritance does not tie it to the battle lines above.
  types.Register<BattleSystem>("BattleSystem");
  types.Register<JarArea>("JarArea");
  // Enemies.
  types.Register<Enemy>("Enemy");
  types.Register<EnemyLinker>("EnemyLinker");
  types.Register<EnemyBehaviourAnimation>("EnemyBehaviourAnimation");
  types.Register<EnemyBehaviour>("EnemyBehaviour");
  types.Register<EnemyAttackFinished>("EnemyAttackFinished");
  types.Register<EnemyShadowBinder>("EnemyShadowBinder");
  // Pointer gestures and input routing.
  types.Register<ControlsBase>("ControlsBase");
  // No include above is named after Controls; its definition comes in through another header, so
  // check this line before dropping an include.
  types.Register<Controls>("Controls");
  types.Register<Pointer>("Pointer");
  types.Register<PointerDown>("PointerDown");
  types.Register<PointerDrag>("PointerDrag");
  types.Register<PointerUp>("PointerUp");
  types.Register<PointerUpNew>("PointerUpNew");
  types.Register<PointerUpSpecial>("PointerUpSpecial");
  types.Register<EventSystemControls>("EventSystemControls");
  types.Register<RayCastRouter>("RayCastRouter");
  types.Register<RaycastForwarder>("RaycastForwarder");
  types.Register<CheckerEventData>("CheckerEventData");
  types.Register<InputKeyCode>("InputKeyCode");
  // Aiming and throwing.
  types.Register<Raycast>("Raycast");
  types.Register<RaycastAutoAim>("RaycastAutoAim");
  types.Register<Thrower>("Thrower");
  types.Register<ShurikenFactory>("ShurikenFactory");
  types.Register<ShurikenUI>("ShurikenUI");
  // The character's gestures: strokes, flicks of the shield, throws.
  types.Register<FrameEvent>("FrameEvent");
  types.Register<SwipeGesture>("SwipeGesture");
  types.Register<HeroShield>("HeroShield");
  types.Register<SwordStrike>("SwordStrike");
  types.Register<ProjectileFlight>("ProjectileFlight");
  types.Register<ThrowAmmo>("ThrowAmmo");
  // The chosen character's stats, models, portrait and starting items; hearts and instinct.
  types.Register<CharacterDamagerLinker>("CharacterDamagerLinker");
  // This kind, CharacterDamagerLinker and CharacterHealthLinker share CharacterStatLinker, which
  // has no line here: its pure virtual methods mean it cannot be created, and its fields reach
  // each of the three through DescribeStat.
  types.Register<CharacterDamageThrowLinker>("CharacterDamageThrowLinker");
  types.Register<CharacterHealthLinker>("CharacterHealthLinker");
  types.Register<CharacterSwordLinker>("CharacterSwordLinker");
  // The shield, icon and item linkers extend CharacterLinker with different reference types. Each
  // instantiation is a separate class, so there is no single CharacterLinker base to register.
  types.Register<CharacterShieldLinker>("CharacterShieldLinker");
  types.Register<CharacterIconLinker>("CharacterIconLinker");
  types.Register<CharacterItemLinker>("CharacterItemLinker");
  types.Register<Hearts>("Hearts");
  types.Register<Instinct>("Instinct");
}

}  // namespace yg
