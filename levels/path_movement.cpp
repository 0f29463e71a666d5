/*
 * Carries the character along the path graph. It stands on one node and listens to that node's
 * OnExit, which names the node to go to next. Exit drops the subscription, leaves the node's area
 * and starts Dash, a routine that waits, turns, glides and turns again over many frames. Dash ends
 * in StandOn, which enters the new area and subscribes again, closing the loop. Until then
 * currentNode remains the node being left.
 */
#include "levels/path_movement.h"

#include "levels/path.h"
#include "levels/path_area.h"
#include "levels/room.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "platform/reflect.h"

namespace yg {

// An unset speed reads as 0; a glide of non-zero length needs a value above 0 to reach its end.
float PathMovement::Speed() const {
  const SharedValue<float>* s = speed.Get();
  return s ? s->Value() : 0.0f;
}

void PathMovement::Unsubscribe() {
  // A node that is gone is skipped, but the fields are cleared either way, so a repeated call
  // finds nothing to remove.
  if (PathNode* node = state_->subscribedNode.Get()) node->OnExit.RemoveListener(state_->subscription);
  state_->subscribedNode = nullptr;
  state_->subscription = 0;
}

void PathMovement::SetCurrentNode(PathNode* node) {
  if (node) StandOn(*node, true);
}

void PathMovement::StandOn(PathNode& node, bool turn) {
  GetTransform().SetPosition(node.Position());
  if (turn) GetTransform().SetRotation(node.Rotation());
  currentNode = &node;
  node.SetPathMovement(this);
  if (PathArea* area = node.Area()) area->Enter();
  // Only the node stood on may move the character.
  Unsubscribe();
  state_->subscribedNode = &node;
  // The handler captures this component, so it must be removed before the component goes away;
  // OnDestroyed does that.
  state_->subscription = node.OnExit.AddListener([this](PathNode* const& next) { Exit(next); });
  // Raised last, so a listener that makes the node exit at once finds the subscription in place.
  node.OnEnter.Invoke();
}

void PathMovement::SetCurrentNode(SceneObject* roomGO) {
  if (!roomGO) return;
  const Room* room = roomGO->GetComponent<Room>();
  if (!room || room->paths.empty()) return;
  const int chosen = GlobalRandom().Range(0, static_cast<int>(room->paths.size()));
  const Path* route = room->paths[static_cast<size_t>(chosen)].Get();
  PathNode* start = route ? route->StartingNode() : nullptr;
  // If the chosen route is unset or has no first node, the character stays put and no route is
  // switched on or off.
  if (!start) return;
  SetCurrentNode(start);
  for (size_t i = 0; i < room->paths.size(); ++i)
    if (const Path* path = room->paths[i].Get()) path->Owner().SetActive(static_cast<int>(i) == chosen);
}

void PathMovement::SetOnNode() {
  // Only puts the transform back; no area is entered and no signal raised.
  if (const PathNode* node = currentNode.Get())
    GetTransform().SetPositionAndRotation(node->Position(), node->Rotation());
}

void PathMovement::MoveTowards(PathNode* node) {
  if (state_->isMoving || !node) return;
  StartRoutine(Dash(node));
}

void PathMovement::Exit(PathNode* nextNode) {
  // Unsubscribing first means one stay on a node can trigger only one departure.
  Unsubscribe();
  if (PathNode* node = currentNode.Get())
    if (PathArea* area = node->Area()) area->Exit();
  if (!state_->isMoving) MoveTowards(nextNode);
}

// The target is held as a Ref and tested again after waits, since its scene may be unloaded while
// the routine is suspended.
Routine PathMovement::Dash(Ref<PathNode> target) {
  Transform& transform = GetTransform();
  const Time& time = GetEngine().GetTime();
  {
    const PathNode* leaving = currentNode.Get();
    co_await WaitForSeconds(leaving ? leaving->extraTimeBeforeMovement : 0.0f);
  }
  // A target whose scene went away ends the dash where it stands.
  if (!target) co_return;

  OnMovementStart.Invoke();
  Quaternion startRotation = transform.Rotation();
  Quaternion endRotation = Quaternion::LookRotation(target->Position() - transform.Position(), Vector3::up);
  float progress = 0.0f;
  do {
    // Progress is a fraction of the turn: at rotationSpeed 5 and 0.02 s frames it grows by 0.1, so
    // the turn takes about 10 frames.
    progress += time.deltaTime * rotationSpeed;
    transform.SetRotation(Quaternion::Lerp(startRotation, endRotation, rotationCurve.Evaluate(progress)));
    co_await EndOfFrame{};
  } while (progress < 1.0f);

  co_await WaitForSeconds(timeBeforeDash);
  if (!target) co_return;

  // The glide starts from the node being left, wherever the character stands.
  const PathNode* leaving = currentNode.Get();
  const Vector3 origin = leaving ? leaving->Position() : transform.Position();
  const Vector3 end = target->Position();
  const float length = Vector3::Distance(origin, end);
  progress = 0.0f;
  // A length equal to the threshold counts as short.
  if (length > distanceThreshold) OnLongDashStart.Invoke();
  else OnShortDashStart.Invoke();
  state_->isMoving = true;
  // Dividing by the length keeps the speed in distance per second: length 10 at speed 20 with 0.02
  // s frames adds 0.04 a frame, about 25 frames or 0.5 s.
  while (progress < 1.0f) {
    // A dash of length 0 is over after one step.
    progress += length > 0.0f ? time.deltaTime * Speed() / length : kInfinity;
    transform.SetPosition(Vector3::Lerp(origin, end, movementCurve.Evaluate(progress)));
    co_await EndOfFrame{};
    if (!target) {
      // The flag must be cleared on this early way out as well, or MoveTowards would refuse every
      // later move.
      state_->isMoving = false;
      co_return;
    }
  }

  OnDashEnd.Invoke();
  startRotation = transform.Rotation();
  endRotation = Quaternion::LookRotation(target->GetTransform().Forward(), Vector3::up);
  progress = 0.0f;
  // A Backward node keeps the heading of the dash, which is also why StandOn is told not to turn
  // below.
  if (target->straightNode != StraightNode::Backward) {
    while (progress < 1.0f) {
      progress += time.deltaTime * rotationSpeed;
      transform.SetRotation(Quaternion::Lerp(startRotation, endRotation, rotationCurve.Evaluate(progress)));
      co_await EndOfFrame{};
      if (!target) {
        state_->isMoving = false;
        co_return;
      }
    }
  }

  // Cleared before StandOn, which raises OnEnter: a listener may leave the node at once, and Exit
  // starts a move only while this is false.
  state_->isMoving = false;
  // Sets the exact node position, whatever value the movement curve ended on.
  StandOn(*target, target->straightNode != StraightNode::Backward);
  OnMovementEnd.Invoke();
}

void PathMovement::OnFirstRun() {
  if (assignNodeInAwake) SetCurrentNode(currentNode.Get());
}

void PathMovement::OnDestroyed() { Unsubscribe(); }

void PathMovement::Describe(KindBuilder<PathMovement>& k) {
  k.Field("currentNode", &PathMovement::currentNode);
  k.Field("speed", &PathMovement::speed);
  k.Field("rotationSpeed", &PathMovement::rotationSpeed);
  k.Field("rotationCurve", &PathMovement::rotationCurve);
  k.Field("movementCurve", &PathMovement::movementCurve);
  k.Field("timeBeforeDash", &PathMovement::timeBeforeDash);
  k.Field("distanceThreshold", &PathMovement::distanceThreshold);
  k.Field("assignNodeInAwake", &PathMovement::assignNodeInAwake);
  k.Field("OnMovementStart", &PathMovement::OnMovementStart);
  k.Field("OnMovementEnd", &PathMovement::OnMovementEnd);
  k.Field("OnShortDashStart", &PathMovement::OnShortDashStart);
  k.Field("OnLongDashStart", &PathMovement::OnLongDashStart);
  k.Field("OnDashEnd", &PathMovement::OnDashEnd);
  // One operation for both forms: a path node stands on it, a room's object (or a component
  // on it) picks one of the room's routes.
  k.Call<Object*>("SetCurrentNode", [](PathMovement& m, Object* target) {
    // The node test comes first because a PathNode is a component too and would otherwise be
    // treated as part of a room's object.
    if (auto* node = dynamic_cast<PathNode*>(target)) m.SetCurrentNode(node);
    else if (auto* object = dynamic_cast<SceneObject*>(target)) m.SetCurrentNode(object);
    else if (auto* component = dynamic_cast<Component*>(target)) m.SetCurrentNode(&component->Owner());
  });
  k.Op("SetOnNode", &PathMovement::SetOnNode);
  k.Op("MoveTowards", &PathMovement::MoveTowards);
  k.Op("Exit", &PathMovement::Exit);
}

}  // namespace yg
