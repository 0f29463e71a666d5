#pragma once
// Resolves an authored event reference: a shared event itself, or the changed event of a
// shared value or of a per-object value instance. Widgets that follow "a value's event" take
// any of the three.

#include "platform/object/object.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/shared_value_instance.h"

namespace yg {

template <typename T>
SharedEvent<T>* ResolveValueEvent(Object* reference) {
  if (!reference) return nullptr;
  if (auto* e = dynamic_cast<SharedEvent<T>*>(reference)) return e;
  if (auto* v = dynamic_cast<SharedValue<T>*>(reference)) return &v->OnChanged();
  if (auto* i = dynamic_cast<SharedValueInstance<T>*>(reference)) return &i->OnChanged();
  return nullptr;
}

// A typed subscription remembered so that it can be dropped later.
template <typename T>
struct EventSubscription {
  SharedEvent<T>* event = nullptr;
  CallbackId id = 0;

  template <typename F>
  void Subscribe(SharedEvent<T>* to, F&& handler, bool replay = false) {
    Unsubscribe();
    if (!to) return;
    event = to;
    if constexpr (std::is_void_v<T>) id = to->Subscribe(std::forward<F>(handler));
    else id = to->Subscribe(std::forward<F>(handler), replay);
  }
  void Unsubscribe() {
    if (event) event->Unsubscribe(id);
    event = nullptr;
    id = 0;
  }
};

// Follows the changed event of a value that can be replaced under the follower: a collection
// entry is copied anew each time its collection is enabled, and the old copy dies with its
// event. Track is called with the value as it is now; it moves the subscription when the value
// differs from the one followed and never touches the event of a value that is gone.
template <typename T>
struct FollowedValue {
  Ref<SharedValue<T>> value;
  CallbackId id = 0;

  // Returns true when the subscription moved (the caller applies the new value's present state).
  template <typename F>
  bool Track(SharedValue<T>* now, F&& handler) {
    SharedValue<T>* was = value.Get();
    if (was == now && (now || id == 0)) return false;
    Drop();
    if (!now) return true;
    value = now;
    id = now->OnChanged().Subscribe(std::forward<F>(handler), false);
    return true;
  }
  void Drop() {
    if (SharedValue<T>* was = value.Get()) was->OnChanged().Unsubscribe(id);
    value = nullptr;
    id = 0;
  }
};

}  // namespace yg
