#pragma once
// Puts a set of shared values back to their initial values when enabled (each as loaded: its
// previous value forgotten too), then runs its post-processing actions and empties its action
// queue.

#include <string_view>
#include <vector>

#include "foundation/shared_action_queue.h"
#include "platform/engine/component.h"
#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class SharedValueResetter : public Component {
 public:
  static constexpr std::string_view kKindName = "SharedValueResetter";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SharedValueResetter>& k);

  // Values reset in list order.
  std::vector<Ref<SharedValueBase>> sharedValues;
  // Actions performed in list order after the reset.
  std::vector<Ref<SharedAction>> postProcessors;
  // Emptied after the post-processors; none counts as an empty queue.
  Ref<SharedActionQueue> queue;
  // Whether resetting raises the values' changed events.
  bool shouldTriggerEvent = true;
  // Raised once the values, post-processors and queue are done.
  Signal<> OnResetCompleted;

  // Authoring aid: fills `sharedValues` with every registered shared value whose id
  // is not "Ignore", keeping only the kinds that can be reset (each is reset silently).
  void FindAll();

  void OnEnabled() override;
};

}  // namespace yg
