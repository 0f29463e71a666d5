#pragma once
// RunState<T>: run-time state held inside a component that its copies do not inherit.

namespace yg {

// Components are deep-copied when a template (or a live object) is instantiated. The copy
// must start from the default run-time state, not share the original's subscriptions, load
// handles or flags: copying or assigning a RunState yields a fresh default value.
template <typename T>
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) {}
  RunState& operator=(const RunState&) {
    value_ = T{};
    return *this;
  }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace yg
