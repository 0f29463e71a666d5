#pragma once
// A physics body that the code moves kinematically to positions.
//
// For now it holds its position and places its object there; contacts and
// queries come with the physics world.

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

class Rigidbody : public Component {
 public:
  static constexpr std::string_view kKindName = "Rigidbody";

  bool isKinematic = true;

  // The body's position: its object's world position.
  Vector3 Position() const;
  Quaternion Rotation() const;
  // Moves the body (and its object) to `position`.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  template <typename K>
  static void Describe(K& k) {
    k.Field("isKinematic", &Rigidbody::isKinematic);
  }

  // The physics world looks up the colliders' bodies again.
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace yg
