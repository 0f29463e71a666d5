#pragma once
// SwordStrike: swings its object (a weapon's collider) to the aimed point for strikeTime
// seconds of scaled time, long enough for a physics step to see the contact, then brings it
// back to where it rests.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class SwordStrike : public Component {
 public:
  static constexpr std::string_view kKindName = "SwordStrike";

  ValueRef<Vector3> target;
  float strikeTime = 0.05f;
  Signal<> onStrike;

  void Strike();
  bool IsStriking() const { return left_ > 0; }
  void OnFirstRun() override { rest_ = GetTransform().LocalPosition(); }
  void OnFrame() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("target", &SwordStrike::target);
    k.Field("strikeTime", &SwordStrike::strikeTime);
    k.Field("onStrike", &SwordStrike::onStrike);
    k.Op("Strike", &SwordStrike::Strike);
  }

 private:
  Vector3 rest_;
  float left_ = 0;
};

}  // namespace yg
