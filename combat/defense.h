#pragma once
// Defense: takes a flat amount off each hit, or parries it while invincible.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class Defense : public Component {
 public:
  static constexpr std::string_view kKindName = "Defense";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Defense>& k);

  // The flat reduction.
  ValueRef<int> defenseAmount = 1;
  ValueRef<bool> invincible = false;
  // Exposed for other readers; the protection does not apply it.
  ValueRef<float> multiplier = 1.0f;
  // Raised instead of any damage while invincible.
  Signal<> onParry;
  // The reduced damage.
  IntSignal onProtected;

  int DefenseAmount() const { return defenseAmount.Value(); }
  bool Invincible() const { return invincible.Value(); }
  float Multiplier() const { return multiplier.Value(); }

  // While invincible raises onParry only; otherwise raises onProtected with
  // `damage` - DefenseAmount clamped to 0..damage (0 for a negative damage).
  void ProtectFromDamage(int damage);
};

}  // namespace yg
