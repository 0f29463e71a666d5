#pragma once
// VoidListenerAnimator: sets its trigger at every raise of an event without payload (earlier raises
// are not replayed); subscribed while enabled.

#include <string_view>

#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "presentation/animator_extension.h"

namespace yg {

class VoidListenerAnimator : public AnimatorExtension {
 public:
  static constexpr std::string_view kKindName = "VoidListenerAnimator";

  Ref<SharedEvent<void>> reference;

  VoidListenerAnimator() = default;
  // A copy subscribes on its own.
  VoidListenerAnimator(const VoidListenerAnimator& o) : AnimatorExtension(o), reference(o.reference) {}
  ~VoidListenerAnimator() override { Unsubscribe(); }

  void OnEnabled() override { Subscribe(); }
  void OnDisabled() override { Unsubscribe(); }
  static void Describe(KindBuilder<VoidListenerAnimator>& k);

 private:
  void Subscribe();
  void Unsubscribe();
  Ref<SharedEvent<void>> subscribed_;
  CallbackId id_ = 0;
};

}  // namespace yg
