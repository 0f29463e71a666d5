#pragma once
// SendStateEvent: Relays a named event to the StateAnimationEvents of the state machine's object when the state is
// entered (trigger has the Enter bit) and/or left (the Exit bit).

#include <span>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/value_ref.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class SendStateEvent : public StateBehaviourKind<SendStateEvent> {
 public:
  std::string_view KindName() const override { return "SendStateEvent"; }
  enum class TriggerType { None = 0, Enter = 1, Exit = 2 };
  static constexpr EnumValue kTriggerTypeNames[] = {{"None", 0}, {"Enter", 1}, {"Exit", 2}};
  friend std::span<const EnumValue> EnumNames(TriggerType) { return kTriggerTypeNames; }
  // Flags: Enter | Exit (3) relays on both moments.
  friend constexpr bool IsFlagEnum(TriggerType) { return true; }
  void Relay(Animator& animator) const;
  ValueRef<std::string> eventName = std::string();
  TriggerType trigger = TriggerType::None;
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<SendStateEvent>& k);
};

}  // namespace yg
