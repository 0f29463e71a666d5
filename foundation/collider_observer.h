#pragma once
// ColliderObserver: reacts to the physics contacts of the collider on its object.
//
// `ColliderObserver<>` is the plain observer: an accepted contact whose collider's layer is
// in `mask` raises `onNotify`. `ColliderObserver<T>` (T an Observable kind) looks for a T on
// the touched collider's object or its nearest ancestor; when found it raises `onNotify` and
// hands it to `Notify`, which concrete observers override.
//
// A contact is accepted when `IsObserving` and `mode` holds its kind's flag; `currentMode`
// then tells the handlers which kind it is.

#include <string_view>

#include "foundation/observable.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T = void>
class ColliderObserver;

template <>
class ColliderObserver<void> : public Component {
 public:
  static constexpr std::string_view kKindName = "ColliderObserver";

  // Contact kinds, as flags.
  enum Mode : int { None = 0, TriggerEnter = 1, TriggerExit = 2, CollisionEnter = 4, CollisionExit = 8 };
  static constexpr EnumValue kModeNames[] = {
      {"None", 0}, {"TriggerEnter", 1}, {"TriggerExit", 2}, {"CollisionEnter", 4}, {"CollisionExit", 8}};
  friend std::span<const EnumValue> EnumNames(Mode) { return kModeNames; }
  friend constexpr bool IsFlagEnum(Mode) { return true; }
  friend constexpr Mode operator|(Mode a, Mode b) { return static_cast<Mode>(static_cast<int>(a) | static_cast<int>(b)); }

  // Layers whose colliders are observed (bit n: layer n). Default: layer 0 only.
  int mask = 1;
  // Contact kinds reacted to (flags, authored as a number or a single name).
  Mode mode = TriggerEnter;
  // The kind of the contact being handled (one flag); keeps the last one afterwards.
  Mode currentMode = None;
  // Raised with the other collider of an accepted contact.
  ColliderSignal onNotify;

  bool IsObserving() const { return isObserving_; }
  void SetIsObserving(bool value) { isObserving_ = value; }

  // Contact handlers called by the physics world.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) final;
  void OnCollisionExit(const Collision& collision) final;
  // Handles an accepted contact: raises onNotify when `other`'s layer is in `mask`.
  virtual void OnContact(Collider& other);

  // Whether `layer` is in `mask`.
  bool InMask(int layer) const { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

  template <typename K>
  static void Describe(K& k) {
    k.Field("mask", &ColliderObserver::mask);
    k.Field("mode", &ColliderObserver::mode);
    k.Field("onNotify", &ColliderObserver::onNotify);
    k.template Property<bool>(
        "IsObserving", [](const ColliderObserver& o) { return o.IsObserving(); },
        [](ColliderObserver& o, bool v) { o.SetIsObserving(v); });
  }

 protected:
  // Steps 1-3 of contact handling for the kind `flag`.
  void Handle(Mode flag, Collider& other);

 private:
  bool isObserving_ = true;
};

template <typename T>
class ColliderObserver : public ColliderObserver<void> {
 public:
  // Whether the last contact handled led to an observable.
  bool hasObservable = false;

  void OnContact(Collider& other) override {
    T* observable = TryGetObservable(other, hasObservable);
    if (!hasObservable) return;
    onNotify.Invoke(&other);
    Notify(*observable);
  }
  // The T on `other`'s object or its nearest ancestor, when `other`'s layer is in `mask`.
  virtual T* TryGetObservable(Collider& other, bool& found) {
    found = false;
    if (!InMask(other.Layer())) return nullptr;
    T* observable = other.Owner().template GetComponentInParent<T>();
    if (!observable) return nullptr;
    found = true;
    return observable;
  }
  // The typed handler: notifies the observable. Overrides call this first.
  virtual void Notify(T& observable) { observable.Notify(); }

  // Concrete observers describe themselves with `k.Base<ColliderObserver<>>()`; this adds nothing.
};

}  // namespace yg
