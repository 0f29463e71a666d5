#pragma once
// Signals: callback lists wired by authored content and invoked by the code
// with zero or more payloads; handlers run synchronously in wiring order.

#include <string>

#include "platform/math.h"
#include "platform/reactive/callback_list.h"

namespace yg {

class SceneObject;
class Transform;

// `Signal<>` carries no payload; `Signal<int>` one int; `Signal<A, B>` a pair.
template <typename... Args>
class Signal {
 public:
  using Handler = typename CallbackList<const Args&...>::Handler;

  Signal() = default;
  // Handlers added by code belong to the original's owner, so a copy starts empty.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  // Adds a handler at the end of the list.
  CallbackId AddListener(Handler handler) { return list_.Add(std::move(handler)); }
  bool RemoveListener(CallbackId id) { return list_.Remove(id); }
  void RemoveAllListeners() { list_.Clear(); }
  size_t ListenerCount() const { return list_.Count(); }

  // Calls every handler in order. A signal with no handlers does nothing.
  void Invoke(const Args&... args) { list_.Invoke(args...); }

 private:
  CallbackList<const Args&...> list_;
};

using IntSignal = Signal<int>;
using FloatSignal = Signal<float>;
using StringSignal = Signal<std::string>;
using BoolSignal = Signal<bool>;
using Vector3Signal = Signal<Vector3>;
using Vector3PairSignal = Signal<Vector3, Vector3>;
using ObjectSignal = Signal<SceneObject*>;
using TransformSignal = Signal<Transform*>;

}  // namespace yg
