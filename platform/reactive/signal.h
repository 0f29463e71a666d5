#pragma once
// Signals: callback lists wired by authored content and invoked by the code
// with zero or more payloads; handlers run synchronously in wiring order.

#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>

#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/callback_list.h"
#include "platform/reflect/connection.h"

namespace yg {

class SceneObject;
class Transform;

// The name content and `yggrun kinds` know a signal kind by, for the kinds that have one of
// their own (specialised next to their payload type: "MapEvent", "PathNodeEvent", ...).
template <typename... Args>
struct SignalName {
  static constexpr std::string_view value{};
};

// `Signal<>` carries no payload; `Signal<int>` one int; `Signal<A, B>` a pair.
// Authored connections run first, in wiring order, then handlers added by code.
template <typename... Args>
class Signal {
 public:
  using Handler = typename CallbackList<const Args&...>::Handler;

  Signal() = default;
  // A copy keeps the authored connections; handlers added by code belong to the
  // original's owner, so the copy starts without them.
  Signal(const Signal& other) : connections_(other.connections_) {}
  // Assigning replaces what the signal is: its handlers added by code go too.
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      connections_ = other.connections_;
      list_.Clear();
    }
    return *this;
  }
  // Moving (a vector of records growing) keeps everything, an invoke in progress included:
  // it goes on with the moved signal. Destroying a signal during its invoke ends the invoke.
  Signal(Signal&& other) noexcept { Take(other); }
  Signal& operator=(Signal&& other) noexcept {
    if (this != &other) {
      EndWalks();
      Take(other);
    }
    return *this;
  }
  ~Signal() { EndWalks(); }

  // The argument kind the payload passes to connected operations.
  static constexpr ArgKind PayloadKind() {
    if constexpr (sizeof...(Args) == 1) return PayloadArg<std::decay_t<Args>...>::kind;
    else return ArgKind::None;
  }
  // The payload's type, for a record payload (void otherwise).
  static std::type_index PayloadType() {
    if constexpr (PayloadKind() == ArgKind::Record) return typeid(std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>);
    else return typeid(void);
  }
  std::vector<Connection>& Connections() { return connections_; }
  const std::vector<Connection>& Connections() const { return connections_; }
  void RemapReferences(const ReferenceMap& map) {
    for (auto& c : connections_) {
      map.Remap(c.target);
      // An object argument inside the copied tree names the copy's object too.
      if (auto* object = std::get_if<Ref<Object>>(&c.constant)) map.Remap(*object);
    }
  }

  // Adds a handler at the end of the list.
  CallbackId AddListener(Handler handler) { return list_.Add(std::move(handler)); }
  bool RemoveListener(CallbackId id) { return list_.Remove(id); }
  void RemoveAllListeners() { list_.Clear(); }
  size_t ListenerCount() const { return list_.Count(); }

  // Calls every connection then every handler in order. A signal with neither does nothing.
  void Invoke(const Args&... args) {
    if (connections_.empty()) list_.Invoke(args...);
    else InvokeConnections(args...);
  }

 private:
  // One invoke of the connections in progress, followed through moves like the handler list's.
  struct Walk {
    Signal* self;
    Walk* outer;
  };
// The walk's address is taken back before the call returns on every path where the signal is
// still alive; GCC cannot see that the other path is a destroyed signal.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
  void InvokeConnections(const Args&... args) {
    ArgValue payload;
    if constexpr (sizeof...(Args) == 1) payload = PayloadArg<std::decay_t<Args>...>::Convert(args...);
    Walk walk{this, walk_};
    walk_ = &walk;
    // Index loop: a connected operation may rewire this signal.
    for (size_t i = 0; walk.self != nullptr && i < walk.self->connections_.size(); ++i) {
      const Connection c = walk.self->connections_[i];
      yg::Invoke(c, payload);
    }
    if (walk.self == nullptr) return;
    walk.self->walk_ = walk.outer;
    walk.self->list_.Invoke(args...);
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  void Take(Signal& other) {
    connections_ = std::move(other.connections_);
    list_ = std::move(other.list_);
    walk_ = other.walk_;
    for (Walk* w = walk_; w != nullptr; w = w->outer) w->self = this;
    other.walk_ = nullptr;
    other.connections_.clear();
  }
  void EndWalks() {
    for (Walk* w = walk_; w != nullptr; w = w->outer) w->self = nullptr;
    walk_ = nullptr;
  }
  std::vector<Connection> connections_;
  CallbackList<const Args&...> list_;
  Walk* walk_ = nullptr;  // the innermost connection walk in progress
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
