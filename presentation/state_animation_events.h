#pragma once
// StateAnimationEvents: named events that animation events and state behaviours relay to
// authored signals: TriggerEvent(name) raises the response of every entry of that name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class StateAnimationEvents : public Component {
 public:
  static constexpr std::string_view kKindName = "StateAnimationEvents";

  struct StateEvent {
    ValueRef<std::string> eventName = std::string();
    Signal<> reponse;
    static void Describe(KindBuilder<StateEvent>& k);
  };
  std::vector<StateEvent> stateEvents;

  // Raises the response of every entry named `eventName`, in order.
  void TriggerEvent(const std::string& eventName);
  void TriggerEventConstant(SharedConstant<std::string>* constant);

  static void Describe(KindBuilder<StateAnimationEvents>& k);
};

}  // namespace yg
