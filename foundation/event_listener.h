#pragma once
// EventListener: while enabled, raises `response` each time the payload-less shared event
// `event` is raised (a button's press heard by an object of another scene, for example). The
// payload-carrying events have their listeners beside the events (IntEventListener and others).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class EventListener : public Component {
 public:
  static constexpr std::string_view kKindName = "EventListener";
  static void Describe(KindBuilder<EventListener>& k);

  Ref<SharedEvent<void>> event;
  Signal<> response;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    Ref<SharedEvent<void>> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
