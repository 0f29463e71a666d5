#pragma once
// Timed routines: resumable C++20 coroutines owned by a component.
//
//   Routine Blink(SceneObject& light) {
//     while (true) { light.SetActive(!light.ActiveSelf()); co_await WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(*light));
//
// A started routine runs at once up to its first wait, then resumes only at
// the waits below. It is stopped when its owner's object is destroyed or
// deactivated, or by StopRoutine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace yg {

class AsyncOperation;

// Names a started routine; reads as finished once the routine is gone.
struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Operation, Routine };
  Kind kind = Kind::None;
  float seconds = 0;       // requested delay (Seconds)
  double until = 0;        // scaled engine time to reach, set by the scheduler
  uint64_t frame = 0;      // frame in which the wait began, set by the scheduler
  std::shared_ptr<AsyncOperation> operation;
  uint32_t routine = 0;    // routine to outlive (Routine)
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Gives the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// Shared shape of the wait awaitables: always suspend, record the wait.
template <typename Derived>
struct WaitAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  void await_suspend(Routine::Handle h) const { static_cast<const Derived*>(this)->Fill(h.promise().wait); }
};
}  // namespace detail

// Waits until `seconds` of scaled time have passed (resumes after the frame's updates).
struct WaitForSeconds : detail::WaitAwaitable<WaitForSeconds> {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void Fill(RoutineWait& wait) const {
    wait.kind = RoutineWait::Kind::Seconds;
    wait.seconds = seconds;
  }
};

// Waits one frame: resumes after the next frame's updates.
struct NextFrame : detail::WaitAwaitable<NextFrame> {
  void Fill(RoutineWait& wait) const { wait.kind = RoutineWait::Kind::NextFrame; }
};

// Waits for the end of the current frame, after the late updates.
struct EndOfFrame : detail::WaitAwaitable<EndOfFrame> {
  void Fill(RoutineWait& wait) const { wait.kind = RoutineWait::Kind::EndOfFrame; }
};

// Waits until an asynchronous scene operation is done (a null operation does not wait long: one frame).
struct WaitForOperation : detail::WaitAwaitable<WaitForOperation> {
  explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
  std::shared_ptr<AsyncOperation> operation;
  void Fill(RoutineWait& wait) const {
    wait.kind = RoutineWait::Kind::Operation;
    wait.operation = operation;
  }
};

// Waits until another started routine has finished.
struct WaitForRoutine : detail::WaitAwaitable<WaitForRoutine> {
  explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
  RoutineHandle routine;
  void Fill(RoutineWait& wait) const {
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = routine.id;
  }
};

}  // namespace yg
