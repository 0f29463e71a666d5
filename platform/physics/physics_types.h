#pragma once
// Plain values of the physics layer: rays, query hits, collisions and the trigger setting of queries.

#include <cstdint>

#include "platform/math.h"

namespace yg {

class Collider;
class Rigidbody;
class SceneObject;

// Layer masks: bit n set means layer n is included.
constexpr int kAllLayers = -1;
constexpr int kDefaultRaycastLayers = -1;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct Ray {
  Vector3 origin;
  Vector3 direction;  // need not be normalized; queries normalize it
  Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

// One hit of a ray or capsule cast.
struct RaycastHit {
  Vector3 point;         // world point of first contact
  Vector3 normal;        // surface normal of the hit collider at `point`
  float distance = 0;    // along the cast direction from its start
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the hit collider's body, if any
};

// Puts the first `count` hits nearest first. Hits at the same distance keep the order the query
// gave them, so every build picks the same one (an unstable sort's ties differ between standard
// libraries). No allocation.
void SortByDistance(RaycastHit* hits, int count);

// A solid contact as seen from one side: `collider` is the other side's collider.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
  Collider* thisCollider = nullptr;  // this side's collider
  // The other collider's scene object.
  SceneObject& Object() const;
};

}  // namespace yg
