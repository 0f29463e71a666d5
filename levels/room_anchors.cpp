/*
 * Moves a whole room so that one of its anchors meets an anchor of another room, which lets rooms
 * be chained end to start. The SetTo calls choose the pair of anchors and hand it to Snap, which
 * alone changes the transform. The other room is only read, so it should already be in its final
 * place.
 */
#include "levels/room_anchors.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

namespace {
Vector3 PositionOr(const Ref<SceneObject>& anchor, const Transform& fallback) {
  const SceneObject* a = anchor.Get();
  return a ? a->GetTransform().Position() : fallback.Position();
}
Quaternion RotationOr(const Ref<SceneObject>& anchor, const Transform& fallback) {
  const SceneObject* a = anchor.Get();
  return a ? a->GetTransform().Rotation() : fallback.Rotation();
}
}  // namespace

Vector3 RoomAnchors::StartAnchorPosition() const { return PositionOr(startAnchor, GetTransform()); }
Vector3 RoomAnchors::EndAnchorPosition() const { return PositionOr(endAnchor, GetTransform()); }
Quaternion RoomAnchors::StartAnchorRotation() const { return RotationOr(startAnchor, GetTransform()); }
Quaternion RoomAnchors::EndAnchorRotation() const { return RotationOr(endAnchor, GetTransform()); }
// Without a start anchor both terms are the room's own position, so the offset is zero.
Vector3 RoomAnchors::StartPositionOffset() const { return GetTransform().Position() - StartAnchorPosition(); }
Vector3 RoomAnchors::EndPositionOffset() const { return GetTransform().Position() - EndAnchorPosition(); }

void RoomAnchors::Snap(SceneObject& pivot, SceneObject& anchor) {
  Transform& room = GetTransform();
  const Transform& target = anchor.GetTransform();
  room.SetRotation(target.Rotation());
  // Read after the rotation above, because the pivot is part of the room and has moved with it.
  const Vector3 around = pivot.GetTransform().Position();
  const float degrees = Quaternion::Angle(pivot.GetTransform().Rotation(), target.Rotation());
  const Quaternion turn = Quaternion::AngleAxis(degrees, target.Up());
  // Position and rotation take the same turn, so the pivot itself stays at `around`.
  room.SetPosition(around + turn * (room.Position() - around));
  room.SetRotation(turn * room.Rotation());
  // With the room at x = 10, its pivot at 12 and the target at 50, the room goes to 48 and the
  // pivot lands on 50.
  room.SetPosition(target.Position() + (room.Position() - pivot.GetTransform().Position()));
}

void RoomAnchors::SetToNext(RoomAnchors* target) {
  if (!target) return;
  SceneObject* anchor = target->endAnchor.Get();
  // Both anchors are checked before Snap, so a failed call leaves the room where it was.
  if (!anchor) {
    LogError("You forgot to assign an EndAnchor to the linked room");
    return;
  }
  SceneObject* pivot = startAnchor.Get();
  if (!pivot) {
    LogError("You forgot to assign an StartAnchor to this room");
    return;
  }
  Snap(*pivot, *anchor);
}

void RoomAnchors::SetToPrevious(RoomAnchors* target) {
  if (!target) return;
  SceneObject* anchor = target->startAnchor.Get();
  if (!anchor) {
    LogError("You forgot to assign an StartAnchor to the linked room");
    return;
  }
  SceneObject* pivot = endAnchor.Get();
  if (!pivot) {
    LogError("You forgot to assign an EndAnchor to this room");
    return;
  }
  Snap(*pivot, *anchor);
}

void RoomAnchors::SetToNext() { SetToNext(linkedRoom.Get()); }

void RoomAnchors::SetToPrevious() { SetToPrevious(linkedRoom.Get()); }

void RoomAnchors::Describe(KindBuilder<RoomAnchors>& k) {
  k.Field("startAnchor", &RoomAnchors::startAnchor);
  k.Field("endAnchor", &RoomAnchors::endAnchor);
  k.Field("angle", &RoomAnchors::angle);
  k.Field("linkedRoom", &RoomAnchors::linkedRoom);
  // Each name has two overloads, so the cast is needed to say which one is meant.
  k.Op("SetToNext", static_cast<void (RoomAnchors::*)(RoomAnchors*)>(&RoomAnchors::SetToNext));
  k.Op("SetToPrevious", static_cast<void (RoomAnchors::*)(RoomAnchors*)>(&RoomAnchors::SetToPrevious));
  k.Op("SetToNext", static_cast<void (RoomAnchors::*)()>(&RoomAnchors::SetToNext));
  k.Op("SetToPrevious", static_cast<void (RoomAnchors::*)()>(&RoomAnchors::SetToPrevious));
}

}  // namespace yg
