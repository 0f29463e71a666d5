#pragma once
// Observable: the base of every kind a ColliderObserver<T> looks for on touched objects.

#include "platform/engine/component.h"

namespace yg {

class Observable : public Component {
 public:
  static constexpr std::string_view kKindName = "Observable";

  // The on/off switch; each observable kind checks it in its own operations.
  bool IsObservable() const { return isObservable_; }
  void SetIsObservable(bool value) { isObservable_ = value; }

  // Calls OnNotify when IsObservable.
  void Notify();
  // What the observable does when an observer notifies it; nothing by default.
  virtual void OnNotify() {}

  template <typename K>
  static void Describe(K& k) {
    k.template Property<bool>(
        "IsObservable", [](const Observable& o) { return o.IsObservable(); },
        [](Observable& o, bool v) { o.SetIsObservable(v); });
    k.Op("Notify", &Observable::Notify);
  }

 private:
  bool isObservable_ = true;
};

}  // namespace yg
