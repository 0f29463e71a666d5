/*
 * Turns a collider contact into a hit. OnContact stores the hit position, then the base class's
 * handling leads to Notify for an accepted damageable, which passes on the amount, direction and
 * stored position.
 */
#include "combat/damager.h"

#include <climits>

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/reflect.h"

namespace yg {

int Damager::DamageAmount() {
  const float value = stackDamage_.Evaluate(static_cast<float>(damageAmount.Value()));
  // A float outside the int range (or NaN) has no int value: hold it at the nearest end.
  if (!(value > static_cast<float>(INT_MIN))) return value != value ? 0 : INT_MIN;
  // INT_MAX rounds up to 2147483648 as a float, so >= is needed to stop that value before the
  // cast.
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

Vector3 Damager::HitPositionFor(const Collider& other, Direction direction) {
  const Bounds bounds = other.GetBounds();
  const Transform& t = other.Owner().GetTransform();
  Vector3 axis;
  switch (direction) {
    case Direction::Up: axis = -t.Up(); break;
    case Direction::Down: axis = t.Up(); break;
    case Direction::Right: axis = -t.Right(); break;
    case Direction::Left: axis = t.Right(); break;
    default: return bounds.center;
  }
  // A bounds size of (1, 2, 2) has squared length 9, which puts the reference point 9 units from
  // the centre, well outside the box.
  return other.ClosestPoint(bounds.center + axis * bounds.Size().SqrMagnitude());
}

void Damager::OnContact(Collider& other) {
  // Has to precede the base call, since Notify reads hitPosition.
  hitPosition = HitPositionFor(other, attackDirection);
  ColliderObserver<Damageable>::OnContact(other);
}

void Damager::Notify(Damageable& damageable) {
  ColliderObserver<Damageable>::Notify(damageable);
  // Set just before Damage, which consumes the noted source.
  damageable.NoteSource(&Owner());
  damageable.Damage(DamageAmount(), attackDirection, hitPosition);
}

void Damager::SetDirection(const std::string& text) { TryParseDirection(text, attackDirection); }

void Damager::SetDamage(int damage) { damageAmount.SetValue(damage); }

void Damager::Describe(KindBuilder<Damager>& k) {
  k.Base<ColliderObserver<>>();
  k.Field("damageAmount", &Damager::damageAmount);
  k.Field("attackDirection", &Damager::attackDirection);
  k.Field("hitPosition", &Damager::hitPosition);
  k.Op("SetDirection", &Damager::SetDirection);
  k.Op("SetDamage", &Damager::SetDamage);
}

}  // namespace yg
