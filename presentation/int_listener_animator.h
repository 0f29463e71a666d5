#pragma once
// IntListenerAnimator: sets its integer parameter to every raise of an int event (the last value
// raised before it subscribed arrives at once); subscribed while enabled.

#include <string_view>

#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "presentation/animator_extension.h"

namespace yg {

class IntListenerAnimator : public AnimatorExtension {
 public:
  static constexpr std::string_view kKindName = "IntListenerAnimator";

  Ref<SharedEvent<int>> reference;

  IntListenerAnimator() = default;
  // A copy subscribes on its own.
  IntListenerAnimator(const IntListenerAnimator& o) : AnimatorExtension(o), reference(o.reference) {}
  ~IntListenerAnimator() override { Unsubscribe(); }

  void OnEnabled() override { Subscribe(); }
  void OnDisabled() override { Unsubscribe(); }
  static void Describe(KindBuilder<IntListenerAnimator>& k);

 private:
  void Subscribe();
  void Unsubscribe();
  Ref<SharedEvent<int>> subscribed_;
  CallbackId id_ = 0;
};

}  // namespace yg
