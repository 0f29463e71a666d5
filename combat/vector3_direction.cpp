/*
 * Turns a direction into a world vector by taking one of the transform's three axes and negating
 * it for the opposite side.
 */
#include "combat/vector3_direction.h"

#include "platform/engine/transform.h"

namespace yg {

Vector3 WorldVector(Vector3Direction direction, const Transform& transform) {
  switch (direction) {
    case Vector3Direction::Up: return transform.Up();
    case Vector3Direction::Down: return -transform.Up();
    case Vector3Direction::Right: return transform.Right();
    case Vector3Direction::Left: return -transform.Right();
    case Vector3Direction::Forward: return transform.Forward();
    case Vector3Direction::Back: return -transform.Forward();
  }
  // Reached only when the enum holds a number outside 0 to 5.
  return Vector3::zero;
}

}  // namespace yg
