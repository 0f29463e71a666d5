#pragma once
// PathMovement: carries the character from path node to path node.

#include <string_view>

#include "levels/path_node.h"
#include "platform/engine/run_state.h"
#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

class PathMovement;
// A signal carrying a path movement, for authored wiring.
using PathMovementEvent = Signal<PathMovement*>;
template <>
struct SignalName<PathMovement*> {
  static constexpr std::string_view value = "PathMovementEvent";
};

// Stands the character on a node (entering its area, listening to its OnExit, raising its
// OnEnter) and answers the node's exit with a dash: wait the node's extra time, turn towards
// the target, wait `timeBeforeDash`, glide along a straight line shaped by `movementCurve`,
// turn to the target's facing, and stand on the target. All waits and steps use scaled time.
// Signal order of a dash: OnMovementStart, OnShortDashStart or OnLongDashStart, OnDashEnd,
// the target's OnEnter (and whatever it completes), OnMovementEnd. A dash onto a Backward
// node neither turns nor snaps to the node's facing: the character keeps the dash's facing.
class PathMovement : public Component {
 public:
  static constexpr std::string_view kKindName = "PathMovement";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<PathMovement>& k);

  // The node the character stands on or is leaving; may be authored as the initial node.
  Ref<PathNode> currentNode;
  // Dash speed in world units per second, read at every frame of a dash (missing reads 0).
  Ref<SharedValue<float>> speed;
  // Turn progress per second: a full turn takes 1 / rotationSpeed seconds.
  float rotationSpeed = 5.0f;
  // Turn progress (0..1) to blend between the start and end rotation; the identity by default.
  EasingCurve rotationCurve = EasingCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Dash progress (0..1) to blend between the start and end position; the identity by default.
  EasingCurve movementCurve = EasingCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Wait in seconds between the first turn and the glide.
  float timeBeforeDash = 0.25f;
  // Dashes longer than this are long dashes.
  float distanceThreshold = 30.0f;
  // Stand on `currentNode` when the component first runs.
  bool assignNodeInAwake = false;
  Signal<> OnMovementStart;
  Signal<> OnMovementEnd;
  Signal<> OnShortDashStart;
  Signal<> OnLongDashStart;
  Signal<> OnDashEnd;

  // Stands on `node`: snaps to it, enters its area, listens to its OnExit (and to no other
  // node's), raises its OnEnter. Nothing when `node` is missing.
  void SetCurrentNode(PathNode* node);
  // Stands on the start of a random route of the Room on `roomGO`, activating that route's
  // object and deactivating the others. Nothing without a Room or when the route is empty.
  void SetCurrentNode(SceneObject* roomGO);
  // Snaps position and rotation to `currentNode`, with no events.
  void SetOnNode();
  // Starts the dash routine towards `node` unless a glide is under way.
  void MoveTowards(PathNode* node);
  // The handler of the current node's OnExit: stops listening to it, exits its area, and
  // dashes to `nextNode` unless a glide is under way.
  void Exit(PathNode* nextNode);

  // True from the start of the glide until the dash routine ends.
  bool IsMoving() const { return state_->isMoving; }

  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  Routine Dash(Ref<PathNode> node);
  // SetCurrentNode, keeping the character's facing unless `turn`.
  void StandOn(PathNode& node, bool turn);
  void Unsubscribe();
  float Speed() const;

  struct State {
    bool isMoving = false;
    Ref<PathNode> subscribedNode;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
