#include "foundation/shared_action_queue.h"

#include "platform/reflect.h"

namespace yg {

void SharedActionQueue::Enqueue(SharedAction* action) {
  if (action) actions.emplace_back(action);
}

SharedAction* SharedActionQueue::Dequeue() {
  // Entries whose action no longer exists are dropped on the way.
  while (!actions.empty()) {
    SharedAction* action = actions.front().Get();
    actions.pop_front();
    if (action) return action;
  }
  return nullptr;
}

void SharedActionQueue::AutoDequeueAll() {
  // Taken off before it runs, so an action that throws is not performed again.
  while (SharedAction* action = Dequeue()) action->Do();
}

void SharedActionQueue::Describe(KindBuilder<SharedActionQueue>& k) {
  k.Op("Enqueue", &SharedActionQueue::Enqueue);
  k.Op("AutoDequeueAll", &SharedActionQueue::AutoDequeueAll);
}

}  // namespace yg
