/*
 * Keeps a node's links in two lists and turns a completed node into an OnExit signal naming the
 * next node. Completion reaches TriggerExit by two ways, both set up in OnCreated: the area's
 * completion supplies an index, while OnEnter, with autoComplete, goes through AutoComplete to
 * index 0. A link A -> B is stored twice, in A's outgoing and in B's incoming list. The Link
 * operations write both ends; Add, Remove and ResetNode change one, so the caller must see to the
 * other.
 */
#include "levels/path_node.h"

#include <algorithm>

#include <fmt/format.h>

#include "levels/path_area.h"
#include "levels/path_movement.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

namespace {
// Compares what the references point at now, so a null `node` matches entries whose target is
// gone.
bool Contains(const std::vector<Ref<PathNode>>& list, const PathNode* node) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<PathNode>& n) { return n.Get() == node; });
}
// New links go to the end, so an existing index 0 stays the default way on.
void Append(std::vector<Ref<PathNode>>& list, PathNode* node) {
  if (node && !Contains(list, node)) list.emplace_back(node);
}
// Later entries move up, so erasing index 0 of the outgoing list makes the next node the default
// way on. A null `node` erases the entries that read as none.
void Erase(std::vector<Ref<PathNode>>& list, const PathNode* node) {
  std::erase_if(list, [&](const Ref<PathNode>& n) { return n.Get() == node; });
}
}  // namespace

Vector3 PathNode::Position() const { return GetTransform().Position(); }

Quaternion PathNode::Rotation() const { return GetTransform().Rotation(); }

PathArea* PathNode::Area() const { return area.Get(); }

bool PathNode::HasArea() const { return area.Get() != nullptr; }

PathMovement* PathNode::GetPathMovement() const { return state_->pathMovement.Get(); }

void PathNode::AddOutgoingNode(PathNode* node) { Append(outgoingNodes, node); }

void PathNode::AddIncomingNode(PathNode* node) { Append(incomingNodes, node); }

void PathNode::RemoveOutgoingNode(PathNode* node) { Erase(outgoingNodes, node); }

void PathNode::RemoveIncomingNode(PathNode* node) { Erase(incomingNodes, node); }

// Each side checks for duplicates by itself, so linking again fills in a missing half without
// doubling the other.
void PathNode::LinkOutgoingNode(PathNode* node) {
  if (!node) return;
  AddOutgoingNode(node);
  node->AddIncomingNode(this);
}

void PathNode::LinkIncomingNode(PathNode* node) {
  if (!node) return;
  AddIncomingNode(node);
  node->AddOutgoingNode(this);
}

void PathNode::ResetNode() {
  outgoingNodes.clear();
  incomingNodes.clear();
}

void PathNode::RemoveNode() {
  // Work on copies: a neighbour may be this node itself.
  const std::vector<Ref<PathNode>> outgoing = outgoingNodes;
  const std::vector<Ref<PathNode>> incoming = incomingNodes;
  // With one side empty there is nothing to join; the neighbours on the other side just forget
  // this node.
  if (outgoing.empty()) {
    for (const auto& in : incoming)
      if (PathNode* i = in.Get()) i->RemoveOutgoingNode(this);
  } else if (incoming.empty()) {
    for (const auto& out : outgoing)
      if (PathNode* o = out.Get()) o->RemoveIncomingNode(this);
  } else {
    // For A -> this -> B, B's incoming list goes from [this] to [this, A] and then to [A].
    for (const auto& out : outgoing) {
      PathNode* o = out.Get();
      if (!o) continue;
      for (const auto& in : incoming) o->AddIncomingNode(in.Get());
      o->RemoveIncomingNode(this);
    }
    for (const auto& in : incoming) {
      PathNode* i = in.Get();
      if (!i) continue;
      // Joined nodes are appended before this one is dropped: [this, X] with B after this node
      // becomes [this, X, B], then [X, B], so the neighbour's default way on is now X.
      for (const auto& out : outgoing) i->AddOutgoingNode(out.Get());
      i->RemoveOutgoingNode(this);
    }
  }
}

void PathNode::TriggerExit(int nextNodeIndex) {
  if (outgoingNodes.empty()) return;
  // With two outgoing nodes, 0 and 1 pass, while -1 and 2 are reported.
  if (nextNodeIndex < 0 || static_cast<size_t>(nextNodeIndex) >= outgoingNodes.size()) {
    LogError(fmt::format("TriggerExit({}) is out of range: the node has {} outgoing nodes", nextNodeIndex,
                         outgoingNodes.size()));
    return;
  }
  // A destroyed node keeps its place in the list, so listeners can receive nullptr here.
  OnExit.Invoke(outgoingNodes[static_cast<size_t>(nextNodeIndex)].Get());
}

void PathNode::AutoComplete() { TriggerExit(0); }

void PathNode::LinkAreaEvent() {
  PathArea* a = area.Get();
  // A second subscription to the same area would run TriggerExit twice for one completion.
  if (!a || state_->linkedArea.Get() == a) return;
  state_->linkedArea = a;
  // The handler outlives neither side: a destroyed node reads as none.
  a->SubscribeOnCompleted([self = Ref<PathNode>(this)](int nodeIndex) {
    if (PathNode* node = self.Get()) node->TriggerExit(nodeIndex);
  });
}

void PathNode::SetPathMovement(PathMovement* movement) { state_->pathMovement = movement; }

Color PathNode::GetColor() const { return autoComplete || HasArea() ? Color::green : Color::red; }

void PathNode::OnCreated() {
  LinkAreaEvent();
  // The flag is read once, here: changing autoComplete later neither adds nor removes this
  // listener.
  if (autoComplete) OnEnter.AddListener([this] { AutoComplete(); });
}

void PathNode::Describe(KindBuilder<PathNode>& k) {
  k.Field("outgoingNodes", &PathNode::outgoingNodes);
  k.Field("incomingNodes", &PathNode::incomingNodes);
  k.Field("straightNode", &PathNode::straightNode);
  k.Field("extraTimeBeforeMovement", &PathNode::extraTimeBeforeMovement);
  k.Field("autoComplete", &PathNode::autoComplete);
  k.Field("area", &PathNode::area);
  k.Field("OnEnter", &PathNode::OnEnter);
  k.Field("OnExit", &PathNode::OnExit);
  k.Field("NodeDescription", &PathNode::NodeDescription);
  k.Field("previewCam", &PathNode::previewCam);
  k.Field("getPreview", &PathNode::getPreview);
  k.Op("AddOutgoingNode", &PathNode::AddOutgoingNode);
  k.Op("AddIncomingNode", &PathNode::AddIncomingNode);
  k.Op("RemoveOutgoingNode", &PathNode::RemoveOutgoingNode);
  k.Op("RemoveIncomingNode", &PathNode::RemoveIncomingNode);
  k.Op("LinkOutgoingNode", &PathNode::LinkOutgoingNode);
  k.Op("LinkIncomingNode", &PathNode::LinkIncomingNode);
  k.Op("ResetNode", &PathNode::ResetNode);
  k.Op("RemoveNode", &PathNode::RemoveNode);
  k.Op("TriggerExit", &PathNode::TriggerExit);
  k.Op("AutoComplete", &PathNode::AutoComplete);
  k.Op("LinkAreaEvent", &PathNode::LinkAreaEvent);
  k.Op("SetPathMovement", &PathNode::SetPathMovement);
}

}  // namespace yg
