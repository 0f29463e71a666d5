#pragma once
// LockedUI: the lock overlay. While a bool value says locked, its images take their locked
// alpha; unlocked, their own alpha. Follows the value (and an optional extra event) while
// enabled, and raises onLocked with each state it applies.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "presentation/value_event.h"

namespace yg {

class Image;
template <typename T>
class KindBuilder;

class LockedUI : public Component {
 public:
  static constexpr std::string_view kKindName = "LockedUI";
  static void Describe(KindBuilder<LockedUI>& k);

  // One image of the overlay and its two alphas.
  struct LockedAlpha {
    Ref<Image> image;
    float alpha = 1;
    float lockedAlpha = 0.5f;
    static void Describe(KindBuilder<LockedAlpha>& k);
  };

  Ref<SharedValue<bool>> lockedVariable;
  Ref<SharedEvent<bool>> UpdateLockEvent;
  std::vector<LockedAlpha> images;
  BoolSignal onLocked;

  void SetLocked(bool locked);
  void SetUnlocked(bool unlocked) { SetLocked(!unlocked); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    EventSubscription<bool> value;
    EventSubscription<bool> extra;
  };
  RunState<State> state_;
};

}  // namespace yg
