#pragma once
// ThrowAmmo: the projectiles the character may still throw. TryThrow() spends one and raises
// onThrow while any is left; Refill() sets the count back to `capacity`.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

class ThrowAmmo : public Component {
 public:
  static constexpr std::string_view kKindName = "ThrowAmmo";

  Ref<SharedValue<int>> count;
  int capacity = 3;
  Signal<> onThrow;
  Signal<> onEmpty;

  void TryThrow();
  void Refill();

  template <typename K>
  static void Describe(K& k) {
    k.Field("count", &ThrowAmmo::count);
    k.Field("capacity", &ThrowAmmo::capacity);
    k.Field("onThrow", &ThrowAmmo::onThrow);
    k.Field("onEmpty", &ThrowAmmo::onEmpty);
    k.Op("TryThrow", &ThrowAmmo::TryThrow);
    k.Op("Refill", &ThrowAmmo::Refill);
  }
};

}  // namespace yg
