#pragma once
// PathNode: a place where the character stands, linked to the nodes it can go on to.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/run_state.h"
#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;
class PathArea;
class PathMovement;

// How the character faces on arriving: only Backward changes anything (it keeps the facing of
// the dash instead of turning to the node's).
enum class StraightNode { None = 0, Forward = 1, Backward = 2 };
inline constexpr EnumValue kStraightNodeNames[] = {{"None", 0}, {"Forward", 1}, {"Backward", 2}};
inline std::span<const EnumValue> EnumNames(StraightNode) { return kStraightNodeNames; }

class PathNode;
// A signal carrying the node the character is to go to.
using PathNodeEvent = Signal<PathNode*>;
template <>
struct SignalName<PathNode*> {
  static constexpr std::string_view value = "PathNodeEvent";
};

// The node's object gives its position and facing. OnEnter is raised by the character's
// movement each time it is set on the node, after the node's area has been entered. A node
// completes (TriggerExit) when its area raises OnCompleted, or at once on entry with
// `autoComplete`; completing raises OnExit with the chosen outgoing node.
class PathNode : public Component {
 public:
  static constexpr std::string_view kKindName = "PathNode";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<PathNode>& k);

  // The nodes the character can go on to; index 0 is the default way on. No duplicates.
  std::vector<Ref<PathNode>> outgoingNodes;
  // The nodes that lead here. No duplicates.
  std::vector<Ref<PathNode>> incomingNodes;
  StraightNode straightNode = StraightNode::None;
  // Extra wait in seconds before the character leaves this node.
  float extraTimeBeforeMovement = 0.0f;
  // Complete towards outgoing node 0 as soon as the character is set on the node.
  bool autoComplete = true;
  // The area that must be completed before moving on; optional.
  Ref<PathArea> area;
  // Raised when the character arrives on the node.
  Signal<> OnEnter;
  // Raised with the node the character is to go to.
  PathNodeEvent OnExit;
  // Authoring aids, without behaviour.
  std::string NodeDescription;
  Ref<SceneObject> previewCam;
  bool getPreview = true;

  // The node's world position.
  Vector3 Position() const;
  // The node's world rotation.
  Quaternion Rotation() const;
  PathArea* Area() const;
  bool HasArea() const;
  // The movement that last arrived on the node (or was set), or nullptr.
  PathMovement* GetPathMovement() const;

  // Append unless already present; a missing node is ignored.
  void AddOutgoingNode(PathNode* node);
  void AddIncomingNode(PathNode* node);
  // Remove every occurrence.
  void RemoveOutgoingNode(PathNode* node);
  void RemoveIncomingNode(PathNode* node);
  // Link on both sides: this -> node.
  void LinkOutgoingNode(PathNode* node);
  // Link on both sides: node -> this.
  void LinkIncomingNode(PathNode* node);
  // Clears both lists of this node only; the neighbours keep their side.
  void ResetNode();
  // Takes this node out of the graph, joining its incoming nodes to its outgoing nodes.
  // Its own lists are left as they were.
  void RemoveNode();
  // Raises OnExit with outgoing node `nextNodeIndex`; nothing at the end of a route. An index
  // outside the list is reported as an error and raises nothing.
  void TriggerExit(int nextNodeIndex);
  // TriggerExit(0).
  void AutoComplete();
  // Completes this node when its area raises OnCompleted (with the area's index); an area
  // already linked is not linked twice.
  void LinkAreaEvent();
  void SetPathMovement(PathMovement* pathMovement);
  // Editor colour: green when the node can complete (autoComplete or an area), red otherwise.
  Color GetColor() const;

  void OnCreated() override;

 private:
  struct State {
    Ref<PathMovement> pathMovement;
    Ref<PathArea> linkedArea;
  };
  RunState<State> state_;
};

}  // namespace yg
