#pragma once
// PanelLinker: panel navigation as a shared action. Its operations switch between a previous
// panel, a next panel and named extra panels (each a bool value a fading panel follows), and
// remember and restore their states. Performing it as a plain action does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class PanelLinker : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "PanelLinker"; }
  static void Describe(KindBuilder<PanelLinker>& k);

  struct NextPanel {
    std::string name;
    Ref<SharedValue<bool>> panel;
    void SetPanel(bool shown) {
      if (SharedValue<bool>* p = panel.Get()) p->SetValue(shown);
    }
    static void Describe(KindBuilder<NextPanel>& k);
  };

  Ref<SharedValue<bool>> previousPanel;
  Ref<SharedValue<bool>> nextPanel;
  std::vector<NextPanel> nextPanels;
  bool keepPreviousPanelState = false;
  bool keepNextPanelState = false;
  std::vector<bool> keepNextPanelsState;

  // Hides the previous panel, shows the next one and the extra panels called `name`.
  void Next(const std::string& name);
  // Shows the previous panel, hides the next one and every extra panel.
  void Back();
  // Remembers every state, then hides everything.
  void DisableAll();
  // Puts back the states remembered last.
  void ResetAfterDisable();
  void Save();
  static void SetNextPanels(std::vector<NextPanel>& panels, bool shown);
  static void SetNextPanel(std::vector<NextPanel>& panels, const std::string& name, bool shown);

 private:
  bool BothSet(std::string_view operation) const;
};

}  // namespace yg
