/*
 * Fills a TypeRegistry with the animator bridges, the battle cues and hints and the run's report,
 * then passes the same registry on to the widget and screen registrars. Each Register call ties a
 * C++ type to the string it is known by. What a kind exposes is not decided here: its fields and
 * operations come from its own Describe, as RunReport's do. No state is kept, so the order of the
 * lines is simply the order of registration.
 */
#include "presentation/presentation_kinds.h"

#include "platform/reflect.h"
#include "presentation/animator_extension.h"
#include "presentation/bool_listener_animator.h"
#include "presentation/delay_transition.h"
#include "presentation/destroy.h"
#include "presentation/float_listener_animator.h"
#include "presentation/int_listener_animator.h"
#include "presentation/inverse_lerp_parameter.h"
#include "presentation/on_enter_add_int.h"
#include "presentation/on_enter_event.h"
#include "presentation/on_enter_raise_event.h"
#include "presentation/on_enter_reset_trigger.h"
#include "presentation/on_enter_set_active.h"
#include "presentation/on_enter_set_bool.h"
#include "presentation/on_enter_set_bool_variable.h"
#include "presentation/on_enter_set_float.h"
#include "presentation/on_enter_set_int.h"
#include "presentation/on_enter_set_trigger.h"
#include "presentation/on_enter_shared_action.h"
#include "presentation/on_exit_destroy.h"
#include "presentation/on_exit_event.h"
#include "presentation/on_exit_instantiate.h"
#include "presentation/on_exit_set_bool.h"
#include "presentation/on_exit_set_bool_variable.h"
#include "presentation/on_exit_set_float.h"
#include "presentation/on_update_check_event.h"
#include "presentation/on_update_set_bool.h"
#include "presentation/on_update_set_float.h"
#include "presentation/screen_kinds.h"
#include "presentation/send_state_event.h"
#include "presentation/state_animation_events.h"
#include "presentation/strike_cue.h"
#include "presentation/counted_hint.h"
#include "presentation/lesson_prompt.h"
#include "presentation/run_report.h"
#include "presentation/state_machine_value_listener.h"
#include "presentation/state_machine_value_listener_bool.h"
#include "presentation/state_machine_value_listener_float.h"
#include "presentation/state_machine_value_listener_int.h"
#include "presentation/state_machine_value_listener_trigger.h"
#include "presentation/timer_transition.h"
#include "presentation/void_listener_animator.h"
#include "presentation/widget_kinds.h"

namespace yg {

// A new kind needs its header included above and a line here, after the line of any kind it
// derives from. The string repeats the name the class itself carries (kKindName in RunReport,
// KindName() in SendStateEvent), and nothing here checks that the two agree, so change them
// together.
void RegisterPresentationKinds(TypeRegistry& types) {
  // Animator bridges.
  types.Register<StateAnimationEvents::StateEvent>("StateAnimationEvents.StateEvent");
  types.Register<AnimatorExtension>("AnimatorExtension");
  types.Register<BoolListenerAnimator>("BoolListenerAnimator");
  types.Register<FloatListenerAnimator>("FloatListenerAnimator");
  types.Register<IntListenerAnimator>("IntListenerAnimator");
  types.Register<VoidListenerAnimator>("VoidListenerAnimator");
  // Holds a vector of StateEvent entries; that nested type is registered first, under its dotted
  // name, so the element is already known when its owner is added.
  types.Register<StateAnimationEvents>("StateAnimationEvents");
  types.Register<Destroy>("Destroy");
  // Its trigger is a set of flags that starts as None, so content has to choose Enter (1), Exit
  // (2) or both (3) for anything to be relayed.
  types.Register<SendStateEvent>("SendStateEvent");
  types.Register<OnExitEvent>("OnExitEvent");
  types.Register<OnEnterEvent>("OnEnterEvent");
  types.Register<OnEnterSharedAction>("OnEnterSharedAction");
  types.Register<OnEnterRaiseEvent>("OnEnterRaiseEvent");
  types.Register<OnEnterAddInt>("OnEnterAddInt");
  types.Register<OnEnterSetInt>("OnEnterSetInt");
  types.Register<OnEnterSetFloat>("OnEnterSetFloat");
  types.Register<OnEnterSetBool>("OnEnterSetBool");
  types.Register<OnEnterSetTrigger>("OnEnterSetTrigger");
  types.Register<OnEnterResetTrigger>("OnEnterResetTrigger");
  types.Register<OnEnterSetActive>("OnEnterSetActive");
  types.Register<OnEnterSetBoolVariable>("OnEnterSetBoolVariable");
  types.Register<OnExitSetBool>("OnExitSetBool");
  types.Register<OnExitSetFloat>("OnExitSetFloat");
  types.Register<OnExitSetBoolVariable>("OnExitSetBoolVariable");
  types.Register<OnExitDestroy>("OnExitDestroy");
  types.Register<OnExitInstantiate>("OnExitInstantiate");
  types.Register<OnUpdateSetBool>("OnUpdateSetBool");
  types.Register<OnUpdateSetFloat>("OnUpdateSetFloat");
  types.Register<OnUpdateCheckEvent>("OnUpdateCheckEvent");
  types.Register<TimerTransition>("TimerTransition");
  types.Register<DelayTransition>("DelayTransition");
  types.Register<InverseLerpParameter>("InverseLerpParameter");
  // An abstract base: Subscribe and Unsubscribe are pure virtual, so no object of exactly this
  // type can exist. Its copy constructor carries over the animator but not id_, so a copy does not
  // take the original's subscription for its own.
  types.Register<StateMachineValueListener>("StateMachineValueListener");
  types.Register<StateMachineValueListenerBool>("StateMachineValueListenerBool");
  types.Register<StateMachineValueListenerFloat>("StateMachineValueListenerFloat");
  types.Register<StateMachineValueListenerInt>("StateMachineValueListenerInt");
  types.Register<StateMachineValueListenerTrigger>("StateMachineValueListenerTrigger");
  // What a player reads of a battle: the coming blow, the first times' hint.
  types.Register<StrikeCue>("StrikeCue");
  types.Register<CountedHint>("CountedHint");
  types.Register<LessonPrompt>("LessonPrompt");
  types.Register<RunReport>("RunReport");
  // Widgets, panels, pause screens and biome selection.
  RegisterWidgetKinds(types);
  // The screens outside the run.
  RegisterScreenKinds(types);
}

}  // namespace yg
