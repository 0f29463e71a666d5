#pragma once
// Shared events: data assets that components subscribe to and anyone raises.
//
// A raise calls the subscribers that take no payload first, then the typed
// subscribers in subscription order, all synchronously, and then stores the
// payload in the event's replay buffer (size 1 unless authored otherwise). A
// typed subscriber receives the buffered payloads at once, oldest first.

#include <tuple>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/reactive/callback_list.h"

namespace yg {

// What every shared event has: the payload-less subscribers and the buffer size.
class SharedEventBase : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SharedEvent"; }

  // Subscribers that take no payload; they are called first on each raise.
  CallbackId SubscribeVoid(std::function<void()> handler) { return untyped_.Add(std::move(handler)); }
  bool UnsubscribeVoid(CallbackId id) { return untyped_.Remove(id); }

  // Number of payloads kept for late subscribers (0 keeps none).
  int ReplayBufferSize() const { return replayBufferSize_; }
  void SetReplayBufferSize(int size) { replayBufferSize_ = size < 0 ? 0 : size; }

 protected:
  void RaiseVoid() { untyped_.Invoke(); }

 private:
  CallbackList<> untyped_;
  int replayBufferSize_ = 1;
};

namespace detail {
// Typed subscribers and the replay buffer of an event carrying `Args`.
template <typename... Args>
class EventChannel {
 public:
  using Handler = std::function<void(const Args&...)>;

  CallbackId Subscribe(Handler handler, bool replay) {
    if (replay) {
      if (single_) {
        if (count_ > 0) std::apply(handler, last_);
      } else {
        for (size_t i = 0; i < count_; ++i) std::apply(handler, buffer_[(head_ + i) % buffer_.size()]);
      }
    }
    return typed_.Add(std::move(handler));
  }
  bool Unsubscribe(CallbackId id) { return typed_.Remove(id); }
  void Invoke(const Args&... args) { typed_.Invoke(args...); }
  void Store(int capacity, const Args&... args) {
    if (capacity <= 0) return;
    // The usual buffer of one payload is held in place: the first raise allocates nothing.
    if (capacity == 1) {
      if (!single_) {
        single_ = true;
        count_ = 0;
      }
      last_ = std::tuple<Args...>(args...);
      count_ = 1;
      return;
    }
    if (single_) {
      single_ = false;
      head_ = count_ = 0;
    }
    const size_t cap = static_cast<size_t>(capacity);
    if (buffer_.size() != cap) {
      buffer_.assign(cap, std::tuple<Args...>{});
      head_ = count_ = 0;
    }
    if (count_ < cap) {
      buffer_[(head_ + count_) % cap] = std::tuple<Args...>(args...);
      ++count_;
    } else {
      buffer_[head_] = std::tuple<Args...>(args...);
      head_ = (head_ + 1) % cap;
    }
  }
  void ClearBuffer() { head_ = count_ = 0; }
  size_t Buffered() const { return count_; }
  size_t SubscriberCount() const { return typed_.Count(); }

 private:
  CallbackList<const Args&...> typed_;
  std::tuple<Args...> last_{};  // the buffer when it holds one payload
  bool single_ = false;
  std::vector<std::tuple<Args...>> buffer_;
  size_t head_ = 0;
  size_t count_ = 0;
};
}  // namespace detail

// An event with one payload of type T; `SharedEvent<>` has none.
template <typename T = void>
class SharedEvent : public SharedEventBase {
 public:
  using SharedEventBase::SharedEventBase;
  using Handler = std::function<void(const T&)>;

  // Adds a typed subscriber; with `replay` it first receives the buffered payloads.
  CallbackId Subscribe(Handler handler, bool replay = true) { return channel_.Subscribe(std::move(handler), replay); }
  bool Unsubscribe(CallbackId id) { return channel_.Unsubscribe(id); }
  void Raise(const T& value) {
    RaiseVoid();
    channel_.Invoke(value);
    channel_.Store(ReplayBufferSize(), value);
  }
  // Forgets the buffered payloads (an event never raised delivers nothing).
  void ClearReplay() { channel_.ClearBuffer(); }
  size_t SubscriberCount() const { return channel_.SubscriberCount(); }

 private:
  detail::EventChannel<T> channel_;
};

template <>
class SharedEvent<void> : public SharedEventBase {
 public:
  using SharedEventBase::SharedEventBase;
  CallbackId Subscribe(std::function<void()> handler) { return SubscribeVoid(std::move(handler)); }
  bool Unsubscribe(CallbackId id) { return UnsubscribeVoid(id); }
  void Raise() { RaiseVoid(); }
};

// An event carrying a new value and the previous one.
template <typename T>
class SharedPairEvent : public SharedEventBase {
 public:
  using SharedEventBase::SharedEventBase;
  using Handler = std::function<void(const T& value, const T& previous)>;
  std::string_view KindName() const override { return "SharedPairEvent"; }

  CallbackId Subscribe(Handler handler, bool replay = true) { return channel_.Subscribe(std::move(handler), replay); }
  bool Unsubscribe(CallbackId id) { return channel_.Unsubscribe(id); }
  void Raise(const T& value, const T& previous) {
    RaiseVoid();
    channel_.Invoke(value, previous);
    channel_.Store(ReplayBufferSize(), value, previous);
  }
  void ClearReplay() { channel_.ClearBuffer(); }

 private:
  detail::EventChannel<T, T> channel_;
};

}  // namespace yg
