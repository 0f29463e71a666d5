#pragma once
// Listeners that turn a shared event into an authored signal, so that objects of different
// scenes (a level's rooms and doors, the persistent game scene's character and level
// generator) can be wired through an event asset.

#include <string_view>

#include "levels/run_state.h"
#include "platform/engine/component.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;
class TypeRegistry;

// An event carrying a scene object; a destroyed object is delivered as none.
using SceneObjectEvent = SharedEvent<Ref<SceneObject>>;

// While enabled, raises `response` with each object `event` carries (skipping objects already
// destroyed). With `replay` it also receives the event's buffered past raises when it subscribes.
class SceneObjectEventListener : public Component {
 public:
  static constexpr std::string_view kKindName = "SceneObjectEventListener";
  // Describes its authored fields.
  static void Describe(KindBuilder<SceneObjectEventListener>& k);

  Ref<SceneObjectEvent> event;
  ObjectSignal response;
  bool replay = false;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    Ref<SceneObjectEvent> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

// While enabled, raises `response` with each int `event` carries.
class IntEventListener : public Component {
 public:
  static constexpr std::string_view kKindName = "IntEventListener";
  // Describes its authored fields.
  static void Describe(KindBuilder<IntEventListener>& k);

  Ref<SharedEvent<int>> event;
  IntSignal response;
  bool replay = false;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    Ref<SharedEvent<int>> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

// Registers "SharedEvent<SceneObject>" (with Raise(object)) and the two listeners.
void RegisterSharedEventListenerKinds(TypeRegistry& types);

}  // namespace yg
