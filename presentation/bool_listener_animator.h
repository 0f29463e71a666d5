#pragma once
// BoolListenerAnimator: sets its bool parameter to every change of a bool shared value (and to its
// current value when it first runs); subscribed from creation to destruction.

#include <string_view>

#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "presentation/animator_extension.h"

namespace yg {

class BoolListenerAnimator : public AnimatorExtension {
 public:
  static constexpr std::string_view kKindName = "BoolListenerAnimator";

  Ref<SharedValue<bool>> variable;

  BoolListenerAnimator() = default;
  // A copy subscribes on its own.
  BoolListenerAnimator(const BoolListenerAnimator& o) : AnimatorExtension(o), variable(o.variable) {}
  ~BoolListenerAnimator() override { Unsubscribe(); }

  void OnCreated() override { Subscribe(); }
  void OnFirstRun() override;
  void OnDestroyed() override { Unsubscribe(); }
  static void Describe(KindBuilder<BoolListenerAnimator>& k);

 private:
  void Subscribe();
  void Unsubscribe();
  Ref<SharedValue<bool>> subscribed_;
  CallbackId id_ = 0;
};

}  // namespace yg
