#pragma once
// RoomAnchors: snaps one room's entry onto another room's exit.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

class RoomAnchors : public Component {
 public:
  static constexpr std::string_view kKindName = "RoomAnchors";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RoomAnchors>& k);

  // Where the room is entered and left.
  Ref<SceneObject> startAnchor;
  Ref<SceneObject> endAnchor;
  // Authored; not read by the snapping.
  float angle = 0.0f;
  // The default target of the snapping operations.
  Ref<RoomAnchors> linkedRoom;

  // World positions and rotations of the anchors (a missing anchor reads as the room's own).
  Vector3 StartAnchorPosition() const;
  Vector3 EndAnchorPosition() const;
  Quaternion StartAnchorRotation() const;
  Quaternion EndAnchorRotation() const;
  // The room's position minus the anchor's, in world space, read now.
  Vector3 StartPositionOffset() const;
  Vector3 EndPositionOffset() const;

  // Places this room after `target`: its start anchor lands on the target's end anchor, turned
  // to the end anchor's facing. Nothing without a target; an error without the needed anchors.
  void SetToNext(RoomAnchors* target);
  // Places this room before `target`: its end anchor lands on the target's start anchor.
  void SetToPrevious(RoomAnchors* target);
  // The same with `linkedRoom` as the target.
  void SetToNext();
  void SetToPrevious();

 private:
  // Turns the room to `anchor`'s facing, then about `pivot` (one of its own anchors) by the
  // angle left between the pivot and `anchor`, then moves it so that the pivot lies on `anchor`.
  void Snap(SceneObject& pivot, SceneObject& anchor);
};

}  // namespace yg
