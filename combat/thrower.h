#pragma once
// Thrower: on what throws (the hand). Each raise of atomBaseEvent is a throw (OnThrow); each
// change of lookAt turns this object to face that point, unless aimDistance, when set, reads 0:
// the release that aimed hit nothing, and a miss turns nothing.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

class Thrower : public Component {
 public:
  static constexpr std::string_view kKindName = "Thrower";

  Ref<SharedEventBase> atomBaseEvent;
  Ref<SharedValue<Vector3>> lookAt;
  Ref<SharedValue<float>> aimDistance;
  Signal<> OnThrow;

  Thrower() = default;
  // A copy subscribes on its own when created.
  Thrower(const Thrower& o) : Component(o), atomBaseEvent(o.atomBaseEvent), lookAt(o.lookAt), aimDistance(o.aimDistance), OnThrow(o.OnThrow) {}

  void Look(const Vector3& point);
  void Throw();
  void OnCreated() override;
  void OnDestroyed() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("atomBaseEvent", &Thrower::atomBaseEvent);
    k.Field("lookAt", &Thrower::lookAt);
    k.Field("aimDistance", &Thrower::aimDistance);
    k.Field("OnThrow", &Thrower::OnThrow);
    k.Op("Throw", &Thrower::Throw);
  }

 private:
  Ref<SharedEventBase> throwSource_;
  Ref<SharedValue<Vector3>> lookSource_;
  CallbackId throwId_ = 0, lookId_ = 0;
};

}  // namespace yg
