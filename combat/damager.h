#pragma once
// Damager: a weapon's collider observer that deals damage to the damageables it touches.

#include <string>
#include <string_view>

#include "combat/damageable.h"
#include "combat/direction.h"
#include "foundation/collider_observer.h"
#include "platform/math.h"
#include "platform/reactive/value_ref.h"
#include "skills/stack_property.h"

namespace yg {

template <typename T>
class KindBuilder;

// On an accepted contact with a damageable it records where the hit landed, then hands the
// damageable DamageAmount, attackDirection and that position.
class Damager : public ColliderObserver<Damageable> {
 public:
  static constexpr std::string_view kKindName = "Damager";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Damager>& k);

  // The base damage.
  ValueRef<int> damageAmount = 1;
  // The direction of the current attack.
  Direction attackDirection = Direction::None;
  // Where the last contact touched the other collider.
  Vector3 hitPosition = Vector3::zero;

  // The stack of multipliers and additions items and effects put on this weapon.
  StackProperty& StackDamage() { return stackDamage_; }
  const StackProperty& StackDamage() const { return stackDamage_; }
  void SetStackDamage(const StackProperty& stack) { stackDamage_ = stack; }

  // The stack evaluated with the current base damage, truncated toward zero (and held within
  // the int range).
  int DamageAmount();

  // Records hitPosition for `other`, then handles the contact as every typed observer does.
  void OnContact(Collider& other) override;
  // Notifies the damageable, then damages it.
  void Notify(Damageable& damageable) override;

  // Takes the direction named by `text` (value name with exact case, or a number); other text
  // changes nothing.
  void SetDirection(const std::string& text);
  // Writes the base damage into damageAmount (its constant or its shared value).
  void SetDamage(int damage);

  // The point recorded for a contact with `other` under `direction`: the centre of its bounds
  // for a value outside Up..Left; otherwise its point closest to a reference point taken from
  // that centre, away along the touched object's own axis opposite the attack (down for Up, up
  // for Down, left for Right, right for Left) by the squared length of the bounds size.
  static Vector3 HitPositionFor(const Collider& other, Direction direction);

 private:
  StackProperty stackDamage_;
};

}  // namespace yg
