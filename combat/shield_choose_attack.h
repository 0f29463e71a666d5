#pragma once
// ShieldChooseAttack: lets an enemy pick its attack side from the facing of its shields.

#include <string_view>

#include "combat/damageable.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_hash.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShieldChooseAttack : public Component {
 public:
  static constexpr std::string_view kKindName = "ShieldChooseAttack";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ShieldChooseAttack>& k);

  Ref<Animator> animator;
  // A bool parameter: attack from the left.
  AnimatorHash leftAttackParameter;
  // The damageable whose shields are read.
  Ref<Damageable> shieldDamager;

  // Sets leftAttackParameter to whether the second shield faces Right. With fewer than two
  // shields it logs an error and sets nothing.
  void ChooseAttackSide();
};

}  // namespace yg
