/*
 * Writes flow down the hierarchy and reads flow up it: a setter stores local values, marks the
 * subtree stale and notifies the engine, and Refresh later derives the world values from the
 * parent. World setters convert into the parent's space and then go through the local setters, so
 * marking and notification happen in one place. A fresh transform has only fresh ancestors;
 * MarkStale's early return depends on that.
 */
#include "platform/engine/transform.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace yg {

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  if (!stale_ && !owner_.Parent()) {
    // A root's world position is its local one: kept fresh here rather than computed again
    // at the next read (which would read back what it has just written).
    position_ = p;
    // This branch skips MarkStale on itself, so the children have to be marked here or they would
    // keep their old world positions.
    for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).GetTransform().MarkStale();
  } else {
    MarkStale();
  }
  owner_.GetEngine().NoteTransformChange();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q;
  MarkStale();
  owner_.GetEngine().NoteTransformChange();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkStale();
  owner_.GetEngine().NoteLayoutChange();
}

Transform* Transform::Parent() const {
  SceneObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkStale() {
  if (stale_) return;  // its descendants are stale already
  stale_ = true;
  for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).GetTransform().MarkStale();
}

// Asking a stale parent for its position refreshes that parent first, so the recursion climbs
// until it meets a fresh ancestor or the root.
void Transform::Refresh() const {
  if (const Transform* parent = Parent()) {
    position_ = parent->TransformPoint(localPosition_);
    rotation_ = parent->Rotation() * localRotation_;
    lossyScale_ = Vector3::Scale(parent->LossyScale(), localScale_);
  } else {
    position_ = localPosition_;
    rotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  stale_ = false;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

// An axis scaled to 0 has no inverse; it maps to 0 instead of spreading infinities.
static float SafeInverse(float v) { return v == 0 ? 0 : 1 / v; }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 s = LossyScale();
  const Vector3 local = Quaternion::Inverse(Rotation()) * (world - Position());
  return Vector3::Scale(local, Vector3{SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)});
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * world : world);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 direction = target - Position();
  // A zero direction defines no heading, so the rotation stays as it was.
  if (direction.SqrMagnitude() == 0) return;
  SetRotation(Quaternion::LookRotation(direction, up));
}

}  // namespace yg
