#pragma once
// The placement of a scene object: local position, rotation and scale relative
// to its parent, and the world placement derived from them. The world placement is kept
// and computed again only after this transform, an ancestor's or the parent changed: a
// change marks the subtree below it (a marked transform's descendants are all marked, so a
// second change before the next read stops at once).

#include <cstdint>

#include "platform/math.h"

namespace yg {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return owner_; }
  // The parent's transform, or nullptr for a root.
  Transform* Parent() const;

  const Vector3& LocalPosition() const { return localPosition_; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  const Vector3& LocalScale() const { return localScale_; }
  // Setters tell the engine that a placement changed (caches of world placements refresh).
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }

  Vector3 Position() const {
    if (stale_) Refresh();
    return position_;
  }
  Quaternion Rotation() const {
    if (stale_) Refresh();
    return rotation_;
  }
  // Product of the scales up the hierarchy (ignores skew from rotated parents).
  Vector3 LossyScale() const {
    if (stale_) Refresh();
    return lossyScale_;
  }
  void SetPosition(const Vector3& world);
  void SetRotation(const Quaternion& world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
  }

  Vector3 Forward() const { return Rotation() * Vector3::forward; }
  Vector3 Right() const { return Rotation() * Vector3::right; }
  Vector3 Up() const { return Rotation() * Vector3::up; }

  // Local point to world and back.
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }

  void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
  // Turns the forward axis towards `target`, keeping `up` as the up hint.
  void LookAt(const Vector3& target, const Vector3& up = Vector3::up);

  // The object was given another parent (engine-internal): the world placement of the
  // subtree is computed again when next read.
  void ParentChanged() { MarkStale(); }

 private:
  void MarkStale();
  void Refresh() const;
  SceneObject& owner_;
  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::one;
  // The world placement, valid while not stale.
  mutable Vector3 position_ = Vector3::zero;
  mutable Quaternion rotation_ = Quaternion::Identity();
  mutable Vector3 lossyScale_ = Vector3::one;
  mutable bool stale_ = true;
};

}  // namespace yg
