#pragma once
// CanvasGroup: opacity and interaction for an element and everything below it. Alpha and
// interactable multiply down the tree through nested groups (unless a group ignores its
// parents); an element under a group that does not block pointer rays takes no hits.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/describe_property.h"
#include "platform/ui/ui_world.h"

namespace yg {

class CanvasGroup : public Component {
 public:
  static constexpr std::string_view kKindName = "CanvasGroup";

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v);

  void OnEnabled() override { Changed(); }
  void OnDisabled() override { Changed(); }

  template <typename K>
  static void Describe(K& k) {
    DescribeProperty(k, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    DescribeProperty(k, "interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    DescribeProperty(k, "blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    DescribeProperty(k, "ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    k.Op("SetAlpha", &CanvasGroup::SetAlpha);
    k.Op("SetInteractable", &CanvasGroup::SetInteractable);
    k.Op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
  }

 private:
  void Changed();
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  CanvasesAbove canvases_;  // for a group that fades, changing every frame
};

// Whether the groups on `object` and above allow interaction.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace yg
