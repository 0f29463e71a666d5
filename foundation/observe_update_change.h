#pragma once
// A value holder that calls a handler when the value it is fed differs from the last one.

#include <functional>
#include <utility>

namespace yg {

template <typename T>
class ObserveUpdateChange {
 public:
  using Handler = std::function<void(const T&)>;

  // The value seen by the last Observe (or set by Assign).
  T LastValue{};
  // The handler used by Observe(value); may be none.
  Handler Changed;

  // Starts from the default of T with `onChanged` as the handler.
  void Assign(Handler onChanged) {
    LastValue = T{};
    Changed = std::move(onChanged);
  }
  // Starts from `lastValue` with `onChanged` as the handler.
  void Assign(T lastValue, Handler onChanged) {
    LastValue = std::move(lastValue);
    Changed = std::move(onChanged);
  }

  // Observe(value, Changed).
  void Observe(const T& value) { Observe(value, Changed); }
  // Calls `onChanged(value)` when it is set and `value` differs from LastValue; records `value` in every case.
  void Observe(const T& value, const Handler& onChanged) {
    T next = value;  // a copy: the handler may change what `value` refers to
    if (onChanged && !(next == LastValue)) onChanged(next);
    LastValue = std::move(next);
  }
};

}  // namespace yg
