#pragma once
// TabPages: the pages of a tab bar, one canvas group each; one page is shown at a time.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class TabPages : public Component {
 public:
  static constexpr std::string_view kKindName = "TabPages";
  static void Describe(KindBuilder<TabPages>& k);

  // The canvas groups of its direct children, in child order, when not authored.
  std::vector<Ref<CanvasGroup>> canvasGroups;
  const std::vector<Ref<CanvasGroup>>& CanvasGroups() const { return canvasGroups; }

  // Shows page `index` and hides every other one.
  void SetIndex(int index);
  // Alpha 1 or 0; interactable and blocking pointer rays exactly when active.
  static void SetCanvasActive(CanvasGroup& group, bool active);

  void OnCreated() override;
};

}  // namespace yg
