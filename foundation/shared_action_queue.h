#pragma once
// A first-in first-out queue of shared actions, performed in order on demand.

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/reactive/shared_action.h"

namespace yg {

template <typename T>
class KindBuilder;

class SharedActionQueue : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SharedActionQueue"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SharedActionQueue>& k);

  // The queued actions, oldest first; created empty.
  std::deque<Ref<SharedAction>> actions;

  // Appends `action` at the back; a missing action is not queued.
  void Enqueue(SharedAction* action);
  // Removes and returns the oldest action; nullptr when the queue is empty.
  SharedAction* Dequeue();
  // Takes and performs the oldest action until the queue is empty, including
  // actions enqueued by the actions performed meanwhile.
  void AutoDequeueAll();

  size_t Count() const { return actions.size(); }
  bool Empty() const { return actions.empty(); }
};

}  // namespace yg
