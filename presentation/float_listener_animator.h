#pragma once
// FloatListenerAnimator: sets its float parameter to every raise of a float event (the last value
// raised before it subscribed arrives at once); subscribed while enabled.

#include <string_view>

#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "presentation/animator_extension.h"

namespace yg {

class FloatListenerAnimator : public AnimatorExtension {
 public:
  static constexpr std::string_view kKindName = "FloatListenerAnimator";

  Ref<SharedEvent<float>> reference;

  FloatListenerAnimator() = default;
  // A copy subscribes on its own.
  FloatListenerAnimator(const FloatListenerAnimator& o) : AnimatorExtension(o), reference(o.reference) {}
  ~FloatListenerAnimator() override { Unsubscribe(); }

  void OnEnabled() override { Subscribe(); }
  void OnDisabled() override { Unsubscribe(); }
  static void Describe(KindBuilder<FloatListenerAnimator>& k);

 private:
  void Subscribe();
  void Unsubscribe();
  Ref<SharedEvent<float>> subscribed_;
  CallbackId id_ = 0;
};

}  // namespace yg
