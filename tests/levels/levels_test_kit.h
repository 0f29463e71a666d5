#pragma once
// Small pieces shared by the levels tests: an area completed by hand, and node building.

#include <string>
#include <vector>

#include "levels/path_area.h"
#include "levels/path_node.h"
#include "platform/engine.h"

namespace yg::test {

// An area that completes when told to, recording its entries and exits.
class HandArea : public PathArea {
 public:
  static constexpr std::string_view kKindName = "HandArea";
  void Complete(int nodeIndex) { RaiseCompleted(nodeIndex); }
  void Enter() override {
    PathArea::Enter();
    ++entries;
  }
  void Exit() override {
    PathArea::Exit();
    ++exits;
  }
  int entries = 0;
  int exits = 0;
};

// A path node on a root object named `name` at `position`, with its fields set before it is created.
inline PathNode& MakeNode(Engine& engine, const std::string& name, bool autoComplete = true, PathArea* area = nullptr,
                          Vector3 position = Vector3::zero) {
  SceneObject& object = engine.CreateObject(name);
  object.SetActive(false);
  object.GetTransform().SetPosition(position);
  auto& node = object.AddComponent<PathNode>();
  node.autoComplete = autoComplete;
  node.area = area;
  object.SetActive(true);
  return node;
}

// The names of the nodes' objects, in list order.
inline std::vector<std::string> Names(const std::vector<Ref<PathNode>>& nodes) {
  std::vector<std::string> out;
  for (const auto& n : nodes) out.push_back(n ? n->Owner().Name() : "none");
  return out;
}

}  // namespace yg::test
