#pragma once
// AnimatorController: an authored state machine (a data asset): parameters, states with
// their behaviours and events, and transitions.
//
//   {"kind": "AnimatorController", "id": "EnemyAnimator", "defaultState": "Idle",
//    "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 1}],
//    "states": [{"name": "Idle", "length": 1, "loop": true},
//               {"name": "Attack", "length": 0.5, "behaviours": ["EnemyAttackFinished"],
//                "events": [{"time": 0.25, "function": "StartAttack"}]}],
//    "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
//                    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}

#include <span>
#include <string>
#include <vector>

#include "platform/animation/state_behaviour.h"
#include "platform/engine/data_asset.h"
#include "platform/object/object.h"
#include "platform/reflect/enum_names.h"

namespace yg {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
inline constexpr EnumValue kAnimatorParameterTypeNames[] = {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}};
inline std::span<const EnumValue> EnumNames(AnimatorParameterType) { return kAnimatorParameterTypeNames; }

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  template <typename K>
  static void Describe(K& k) {
    k.Field("name", &AnimatorParameter::name);
    k.Field("type", &AnimatorParameter::type);
    k.Field("defaultFloat", &AnimatorParameter::defaultFloat);
    k.Field("defaultInt", &AnimatorParameter::defaultInt);
    k.Field("defaultBool", &AnimatorParameter::defaultBool);
  }
};

// If / IfNot: a bool is true / false, or a trigger is set (If only). Greater, Less: a float or
// int against `threshold`. Equals, NotEqual: an int against `threshold`.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
inline constexpr EnumValue kAnimatorConditionModeNames[] = {{"If", 1},      {"IfNot", 2},  {"Greater", 3},
                                                            {"Less", 4},    {"Equals", 6}, {"NotEqual", 7}};
inline std::span<const EnumValue> EnumNames(AnimatorConditionMode) { return kAnimatorConditionModeNames; }

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  template <typename K>
  static void Describe(K& k) {
    k.Field("parameter", &AnimatorCondition::parameter);
    k.Field("mode", &AnimatorCondition::mode);
    k.Field("threshold", &AnimatorCondition::threshold);
  }
};

// From `from` (empty: from any state) to `to` when every condition holds and, with
// `hasExitTime`, once the state's normalized time reached `exitTime`. Transitions are
// instant. A transition from any state does not fire into the current state unless
// `canTransitionToSelf`.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;
  template <typename K>
  static void Describe(K& k) {
    k.Field("from", &AnimatorTransition::from);
    k.Field("to", &AnimatorTransition::to);
    k.Field("conditions", &AnimatorTransition::conditions);
    k.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    k.Field("exitTime", &AnimatorTransition::exitTime);
    k.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  }
};

// At normalized `time` of its state, calls operation `function` on the components of the
// animator's object. The argument passed is chosen by the operation: a string takes
// `stringParameter`, an int `intParameter`, a float `floatParameter`, a bool `intParameter != 0`.
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
  template <typename K>
  static void Describe(K& k) {
    k.Field("time", &AnimationEvent::time);
    k.Field("function", &AnimationEvent::function);
    k.Field("stringParameter", &AnimationEvent::stringParameter);
    k.Field("intParameter", &AnimationEvent::intParameter);
    k.Field("floatParameter", &AnimationEvent::floatParameter);
  }
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of one play at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<Ref<StateBehaviour>> behaviours;
  std::vector<AnimationEvent> events;
  template <typename K>
  static void Describe(K& k) {
    k.Field("name", &AnimatorState::name);
    k.Field("length", &AnimatorState::length);
    k.Field("loop", &AnimatorState::loop);
    k.Field("speed", &AnimatorState::speed);
    k.Field("behaviours", &AnimatorState::behaviours);
    k.Field("events", &AnimatorState::events);
  }
};

class AnimatorController : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "AnimatorController"; }

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  // Index of a state by name or hash; -1 when missing.
  int FindState(std::string_view name) const;
  int FindStateByHash(int hash) const;
  // Index of the default state; -1 when there are no states.
  int DefaultStateIndex() const;

  template <typename K>
  static void Describe(K& k) {
    k.Field("parameters", &AnimatorController::parameters);
    k.Field("states", &AnimatorController::states);
    k.Field("transitions", &AnimatorController::transitions);
    k.Field("defaultState", &AnimatorController::defaultState);
  }
};

}  // namespace yg
