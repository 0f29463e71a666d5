/*
 * Bridges shared events to authored signals for as long as a component is enabled. Enabling
 * subscribes a callback that passes raised values on to `response`, and disabling takes that
 * callback off again. The event and the subscription id kept in the run state link the two
 * moments. The callback captures `this`, so the subscription must not outlive the component.
 */
#include "levels/shared_event_listeners.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void SceneObjectEventListener::OnEnabled() {
  SceneObjectEvent* e = event.Get();
  if (!e) return;
  // Remembers the event really subscribed to, so that OnDisabled unsubscribes from that one even
  // if `event` has been pointed elsewhere meanwhile.
  state_->subscribed = e;
  state_->subscription = e->Subscribe(
      [this](const Ref<SceneObject>& object) {
        if (SceneObject* o = object.Get()) response.Invoke(o);
      },
      replay);
}

void SceneObjectEventListener::OnDisabled() {
  if (SceneObjectEvent* e = state_->subscribed.Get()) e->Unsubscribe(state_->subscription);
  state_->subscribed = nullptr;
  state_->subscription = 0;
}

void SceneObjectEventListener::Describe(KindBuilder<SceneObjectEventListener>& k) {
  k.Field("event", &SceneObjectEventListener::event);
  k.Field("response", &SceneObjectEventListener::response);
  k.Field("replay", &SceneObjectEventListener::replay);
}

void IntEventListener::OnEnabled() {
  SharedEvent<int>* e = event.Get();
  if (!e) return;
  state_->subscribed = e;
  state_->subscription = e->Subscribe([this](const int& value) { response.Invoke(value); }, replay);
}

void IntEventListener::OnDisabled() {
  if (SharedEvent<int>* e = state_->subscribed.Get()) e->Unsubscribe(state_->subscription);
  // With no subscription, or with the event gone, there is nothing to undo; the state is cleared
  // either way.
  state_->subscribed = nullptr;
  state_->subscription = 0;
}

void IntEventListener::Describe(KindBuilder<IntEventListener>& k) {
  k.Field("event", &IntEventListener::event);
  k.Field("response", &IntEventListener::response);
  k.Field("replay", &IntEventListener::replay);
}

void RegisterSharedEventListenerKinds(TypeRegistry& types) {
  types.Register<SceneObjectEvent>("SharedEvent<SceneObject>", [](KindBuilder<SceneObjectEvent>& k) {
    k.Base<SharedEventBase>();
    k.Call<SceneObject*>("Raise", [](SceneObjectEvent& e, SceneObject* object) { e.Raise(Ref<SceneObject>(object)); });
  });
  types.Register<SceneObjectEventListener>("SceneObjectEventListener");
  types.Register<IntEventListener>("IntEventListener");
}

}  // namespace yg
