/*
 * Enters the presentation types, among them some types nested inside others, into a type registry
 * under string names. One function does this as a flat run of calls on the registry it is given,
 * with no branch, no result and no state of its own. Each call pairs a C++ type, passed as
 * template argument, with a literal name. Adding a type therefore takes its header among the
 * includes and one more call.
 */
#include "presentation/widget_kinds.h"

#include "platform/reflect.h"
#include "presentation/backdrop_look.h"
#include "presentation/bi_dir_bool_reference_linker.h"
#include "presentation/bool_inverter.h"
#include "presentation/bool_switch_ui.h"
#include "presentation/change_flash.h"
#include "presentation/biome_ui.h"
#include "presentation/canvas_group_linker.h"
#include "presentation/delayed_slider.h"
#include "presentation/end_of_run.h"
#include "presentation/equipment_database.h"
#include "presentation/game_equipment_lookup.h"
#include "presentation/equipment_lookup.h"
#include "presentation/equipment_ui.h"
#include "presentation/fade_canvas_group.h"
#include "presentation/fix_scroll_rect.h"
#include "presentation/fix_selection_biome.h"
#include "presentation/float_image_linker.h"
#include "presentation/float_text_mesh.h"
#include "presentation/hit_feedback.h"
#include "presentation/hit_stop.h"
#include "presentation/gold_flight.h"
#include "presentation/death_bursts.h"
#include "presentation/mark_motion.h"
#include "presentation/screen_shake.h"
#include "presentation/image_filler.h"
#include "presentation/int_delta_text_mesh.h"
#include "presentation/int_instance_text_mesh.h"
#include "presentation/int_slider_linker.h"
#include "presentation/int_text_mesh.h"
#include "presentation/localized_text_mesh.h"
#include "presentation/locked_ui.h"
#include "presentation/map_choice_screen.h"
#include "presentation/map_screen_hold.h"
#include "presentation/mark_look.h"
#include "presentation/new_equipement_ui.h"
#include "presentation/on_change_value_spawn_item_ui.h"
#include "presentation/on_change_value_spawn_ui.h"
#include "presentation/panel_linker.h"
#include "presentation/pause.h"
#include "presentation/pause_equipment_instancier_ui.h"
#include "presentation/pause_skill_instancier_ui.h"
#include "presentation/popup_motion.h"
#include "presentation/popup_text_mesh.h"
#include "presentation/simple_toggle.h"
#include "presentation/skill_ui.h"
#include "presentation/string_list_text_mesh.h"
#include "presentation/string_text_mesh.h"
#include "presentation/tab_button.h"
#include "presentation/tab_group.h"
#include "presentation/tab_pages.h"
#include "presentation/ui_pool.h"
#include "presentation/world_anchored_ui.h"

namespace yg {

// The literal and the template argument are independent, so renaming a class leaves its registered
// name as it was until the literal is edited too. Where a class also carries kKindName, as
// TabGroup, UIPool and WorldAnchoredUI do, the literal repeats that constant and the two must
// change together.
void RegisterWidgetKinds(TypeRegistry& types) {
  // Value-bound widgets.
  types.Register<FloatImageLinker>("FloatImageLinker");
  types.Register<IntSliderLinker>("IntSliderLinker");
  types.Register<DelayedSlider>("DelayedSlider");
  // A class template cannot be a template type argument, so VariableTextMesh<T> enters through its
  // concrete kinds: this one, FloatTextMesh and StringTextMesh. A further value type would need
  // its own kind and its own call.
  types.Register<IntTextMesh>("IntTextMesh");
  types.Register<FloatTextMesh>("FloatTextMesh");
  types.Register<StringTextMesh>("StringTextMesh");
  types.Register<IntDeltaTextMesh>("IntDeltaTextMesh");
  types.Register<IntInstanceTextMesh>("IntInstanceTextMesh");
  types.Register<StringListTextMesh>("StringListTextMesh");
  // The nested type's C++ scope becomes a dot in the name. All four such pairs in this function
  // enter the nested type ahead of its owner. Naming it needs the owner's full definition, so a
  // forward declaration could not replace the include.
  types.Register<LockedUI::LockedAlpha>("LockedUI.LockedAlpha");
  types.Register<LockedUI>("LockedUI");
  types.Register<ImageFiller>("ImageFiller");
  types.Register<CanvasGroupLinker>("CanvasGroupLinker");
  types.Register<BiDirBoolReferenceLinker>("BiDirBoolReferenceLinker");
  types.Register<SimpleToggle>("SimpleToggle");
  types.Register<FixScrollRect>("FixScrollRect");
  types.Register<WorldAnchoredUI>("WorldAnchoredUI");
  types.Register<BoolInverter>("BoolInverter");
  types.Register<PopupTextMesh>("PopupTextMesh");
  types.Register<PopupMotion>("PopupMotion");
  types.Register<ChangeFlash>("ChangeFlash");
  types.Register<MarkLook>("MarkLook");
  types.Register<HitFeedback>("HitFeedback");
  types.Register<MarkMotion>("MarkMotion");
  types.Register<ScreenShake>("ScreenShake");
  types.Register<HitStop>("HitStop");
  types.Register<DeathBursts>("DeathBursts");
  types.Register<GoldFlight>("GoldFlight");
  types.Register<BackdropLook>("BackdropLook");
  types.Register<BoolSwitchUI>("BoolSwitchUI");

  // Panels, tabs and the pause screen.
  types.Register<TabGroup>("TabGroup");
  // The tab kinds refer to each other: TabGroup holds references to its buttons and to a TabPages,
  // and TabButton holds one back to its group.
  types.Register<TabButton>("TabButton");
  types.Register<TabPages>("TabPages");
  types.Register<FadeCanvasGroup>("FadeCanvasGroup");
  // UIPool stores these entries by value in its uis vector, and the entry type has a Describe of
  // its own beside the pool's.
  types.Register<UIPool::UI>("UIPool.UI");
  types.Register<UIPool>("UIPool");
  types.Register<PanelLinker::NextPanel>("PanelLinker.NextPanel");
  types.Register<PanelLinker>("PanelLinker");
  types.Register<Pause>("Pause");
  types.Register<EquipmentView>("EquipmentView");
  types.Register<EquipmentLookup>("EquipmentLookup");
  types.Register<EquipmentDatabase>("EquipmentDatabase");
  types.Register<GameEquipmentLookup>("GameEquipmentLookup");
  types.Register<EquipmentUI>("EquipmentUI");
  types.Register<PauseEquipmentInstancierUI>("PauseEquipmentInstancierUI");
  types.Register<PauseSkillInstancierUI>("PauseSkillInstancierUI");
  // The literal follows the class name letter for letter, "Equipement" included, unlike the
  // EquipmentUI entry.
  types.Register<NewEquipementUI>("NewEquipementUI");
  types.Register<OnChangeValueSpawnUI>("OnChangeValueSpawnUI");
  types.Register<OnChangeValueSpawnItemUI>("OnChangeValueSpawnItemUI");
  types.Register<SkillUI>("SkillUI");

  // Biome selection.
  types.Register<BiomeUI::Biome>("BiomeUI.Biome");
  // Owner of the type entered just above; its prefix means this function does not claim the bare
  // name Biome.
  types.Register<BiomeUI>("BiomeUI");
  types.Register<FixSelectionBiome>("FixSelectionBiome");

  // The run's flow on screen: the choice of the next node and the end of the run.
  types.Register<MapChoiceScreen>("MapChoiceScreen");
  types.Register<MapScreenHold>("MapScreenHold");
  types.Register<EndOfRun>("EndOfRun");
}

}  // namespace yg
