#include "foundation/foundation_kinds.h"

#include "foundation/dont_destroy_on_load.h"
#include "foundation/enemy_spawner.h"
#include "foundation/factory.h"
#include "foundation/function_asset.h"
#include "foundation/function_listeners.h"
#include "foundation/player_singleton.h"
#include "foundation/settings_singleton.h"
#include "foundation/ui_singleton.h"

#include "foundation/action.h"
#include "foundation/event_listener.h"
#include "foundation/application_event.h"
#include "foundation/base_action.h"
#include "foundation/bool_selection.h"
#include "foundation/clamp_int.h"
#include "foundation/clamp_vector3.h"
#include "foundation/collider_observer.h"
#include "foundation/conditional_action.h"
#include "foundation/debug_action.h"
#include "foundation/delay_action.h"
#include "foundation/event_variable.h"
#include "foundation/init_random_state.h"
#include "foundation/int_int_ratio_action.h"
#include "foundation/int_record_variable.h"
#include "foundation/int_value_listener.h"
#include "foundation/position_linker.h"
#include "foundation/random_action.h"
#include "foundation/random_chance.h"
#include "foundation/repeat_action.h"
#include "foundation/scene_field_action.h"
#include "foundation/shared_action_queue.h"
#include "foundation/shared_value_resetter.h"
#include "foundation/string_conditional_action.h"
#include "foundation/string_selection.h"
#include "foundation/timer_component.h"
#include "foundation/toggle_bool_action.h"
#include "foundation/update_selection_component.h"
#include "platform/reflect.h"

namespace yg {

void RegisterFoundationKinds(TypeRegistry& types) {
  // Actions and timers. BaseAction is abstract; it is registered so that its
  // derived kinds resolve their base and references to "any action" can be read.
  types.Register<BaseAction>("BaseAction");
  // Contacts: the observer pattern's two bases (concrete pairs register in their own folders).
  types.Register<Observable>("Observable");
  types.Register<ColliderObserver<>>("ColliderObserver");
  types.Register<Action>("Action");
  types.Register<EventListener>("EventListener");
  types.Register<DelayAction>("DelayAction");
  types.Register<RepeatAction>("RepeatAction");
  types.Register<RandomAction::Entry>("RandomAction.Entry");
  types.Register<RandomAction>("RandomAction");
  types.Register<RandomChance>("RandomChance");
  types.Register<TimerComponent>("TimerComponent");

  // Components reacting to values and to the application.
  types.Register<EventVariable>("EventVariable");
  types.Register<IntValueListener>("IntValueListener");
  types.Register<PositionLinker>("PositionLinker");
  types.Register<ApplicationEvent>("ApplicationEvent");
  types.Register<InitRandomState>("InitRandomState");
  types.Register<SharedValueResetter>("SharedValueResetter");
  // Abstract: only its derived kinds are attached to objects.
  types.Register<UpdateSelectionComponent>("UpdateSelectionComponent");

  // Data assets: the action queue, the small shared actions and the value transforms.
  types.Register<SharedActionQueue>("SharedActionQueue");
  types.Register<BoolSelection>("BoolSelection");
  types.Register<StringSelection>("StringSelection");
  types.Register<ConditionalAction>("ConditionalAction");
  types.Register<StringConditionalAction>("StringConditionalAction");
  types.Register<IntIntRatioAction>("IntIntRatioAction");
  types.Register<IntRecordVariable>("IntRecordVariable");
  types.Register<ToggleBoolAction>("ToggleBoolAction");
  types.Register<DebugAction>("DebugAction");
  types.Register<SceneFieldAction>("SceneFieldAction");
  types.Register<ClampVector3>("ClampVector3");
  types.Register<ClampInt>("ClampInt");

  // Formulas.
  types.Register<FunctionData>("FunctionData");
  types.Register<FunctionDatas>("FunctionDatas");
  types.Register<FunctionAsset>("FunctionAsset");
  types.Register<FunctionFloatListener>("FunctionFloatListener");
  types.Register<FunctionIntListener>("FunctionIntListener");
  types.Register<FunctionListeners>("FunctionListeners");

  // Singletons; the databases are registered with their concrete record kinds.
  types.Register<PlayerSingleton>("PlayerSingleton");
  types.Register<SettingsSingleton>("SettingsSingleton");
  types.Register<UISingleton>("UISingleton");
  types.Register<DontDestroyOnLoad>("DontDestroyOnLoad");

  // Factories and their enemy tables; the plain factory makes templates.
  types.Register<Factory<Template>>("Factory");
  types.Register<EnemySpawner::Spawner>("EnemySpawner.Spawner");
  types.Register<EnemySpawner>("EnemySpawner");
}

}  // namespace yg
