#pragma once
// Listeners that turn a shared event into an authored signal, so that objects of
// different scenes (a level's rooms and doors, the persistent scene's character)
// can be wired to each other through an event asset.

#include <string>
#include <type_traits>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/engine/scene_object.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"

namespace yg {

// An event carrying a scene object; a destroyed object is delivered as none.
using SceneObjectEvent = SharedEvent<Ref<SceneObject>>;

// While enabled, raises `response` with each payload `event` carries. With `replay` it also
// receives the event's buffered past raises when it subscribes. An event of object handles
// passes the objects on, skipping those already destroyed.
template <typename T, typename Payload = T>
class SharedEventListener : public Component {
 public:
  Ref<SharedEvent<T>> event;
  Signal<Payload> response;
  bool replay = false;

  void OnEnabled() override {
    SharedEvent<T>* e = event.Get();
    if (!e) return;
    state_->subscribed = e;
    state_->subscription = e->Subscribe([this](const T& value) { Forward(value); }, replay);
  }
  void OnDisabled() override {
    if (SharedEvent<T>* e = state_->subscribed.Get()) e->Unsubscribe(state_->subscription);
    state_->subscribed = nullptr;
    state_->subscription = 0;
  }

 private:
  void Forward(const T& value) {
    if constexpr (std::is_same_v<T, Payload>) {
      response.Invoke(value);
    } else if (auto* object = value.Get()) {
      response.Invoke(object);
    }
  }
  struct State {
    Ref<SharedEvent<T>> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

using IntEventListener = SharedEventListener<int>;
using StringEventListener = SharedEventListener<std::string>;
using SceneObjectEventListener = SharedEventListener<Ref<SceneObject>, SceneObject*>;

}  // namespace yg
