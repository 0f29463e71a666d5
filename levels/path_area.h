#pragma once
// PathArea: what holds the character at a path node until it is done (a battle, a jar...).

#include <functional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;

// Abstract: each kind of area decides when it completes and raises OnCompleted with the index
// of the outgoing node to go on to. `Active()` is true between Enter and Exit.
class PathArea : public Component {
 public:
  static constexpr std::string_view kKindName = "PathArea";
  // Describes the operations wiring may call.
  static void Describe(KindBuilder<PathArea>& k);

  PathArea() = default;
  // Handlers of OnCompleted belong to the original's listeners: the copy starts without any.
  PathArea(const PathArea& other) : Component(other) {}
  ~PathArea() override = 0;

  // Adds a handler of OnCompleted, which receives the outgoing node index.
  virtual CallbackId SubscribeOnCompleted(std::function<void(int)> handler);
  // Removes a handler added by SubscribeOnCompleted; false when it is not there.
  virtual bool UnsubscribeOnCompleted(CallbackId id);
  // The character arrives: the area becomes active.
  virtual void Enter();
  // The character leaves: the area becomes inactive.
  virtual void Exit();

  bool Active() const { return active_; }
  // Number of OnCompleted handlers.
  size_t CompletedSubscriberCount() const { return onCompleted_.Count(); }

 protected:
  // Raises OnCompleted with `nodeIndex`, synchronously, in subscription order.
  void RaiseCompleted(int nodeIndex) { onCompleted_.Invoke(nodeIndex); }

 private:
  CallbackList<int> onCompleted_;
  bool active_ = false;
};

}  // namespace yg
