/*
 * Switches between a previous panel, a next panel and a list of named extra panels by writing
 * their shown values. Next moves forward, Back returns, and DisableAll hides everything until
 * ResetAfterDisable puts the remembered states back. Save fills that memory, and Next, Back and
 * DisableAll call it too, so a reset restores the latest of those snapshots.
 */
#include "presentation/panel_linker.h"

#include "platform/reflect.h"

namespace yg {

bool PanelLinker::BothSet(std::string_view operation) const {
  if (previousPanel && nextPanel) return true;
  LogError("PanelLinker." + std::string(operation) + " needs both previousPanel and nextPanel");
  return false;
}

void PanelLinker::Next(const std::string& name) {
  if (!BothSet("Next")) return;
  previousPanel->SetValue(false);
  nextPanel->SetValue(true);
  // Shows the extra panels with this name and leaves the others as they are; an unmatched name
  // shows only nextPanel.
  SetNextPanel(nextPanels, name, true);
  Save();
}

void PanelLinker::Back() {
  if (previousPanel) previousPanel->SetValue(true);
  if (nextPanel) nextPanel->SetValue(false);
  SetNextPanels(nextPanels, false);
  // Back works with just one panel set, so this test keeps Save from logging an error in that
  // case.
  if (previousPanel && nextPanel) Save();
}

void PanelLinker::DisableAll() {
  if (!BothSet("DisableAll")) return;
  // Has to come before the hiding, or the snapshot would hold only hidden states.
  Save();
  previousPanel->SetValue(false);
  nextPanel->SetValue(false);
  SetNextPanels(nextPanels, false);
}

void PanelLinker::ResetAfterDisable() {
  if (previousPanel) previousPanel->SetValue(keepPreviousPanelState);
  if (nextPanel) nextPanel->SetValue(keepNextPanelState);
  // Stops at the shorter list: with three panels and two remembered states, the third panel is
  // left alone.
  for (size_t i = 0; i < nextPanels.size() && i < keepNextPanelsState.size(); ++i)
    nextPanels[i].SetPanel(keepNextPanelsState[i]);
}

void PanelLinker::Save() {
  if (!BothSet("Save")) return;
  keepPreviousPanelState = previousPanel->Value();
  keepNextPanelState = nextPanel->Value();
  keepNextPanelsState.clear();
  // A missing panel is stored as false, not skipped, so that indexes keep matching nextPanels.
  for (const NextPanel& p : nextPanels) keepNextPanelsState.push_back(p.panel && p.panel->Value());
}

void PanelLinker::SetNextPanels(std::vector<NextPanel>& panels, bool shown) {
  for (NextPanel& p : panels) p.SetPanel(shown);
}

// Does not stop at the first match, so entries sharing a name change together.
void PanelLinker::SetNextPanel(std::vector<NextPanel>& panels, const std::string& name, bool shown) {
  for (NextPanel& p : panels)
    if (p.name == name) p.SetPanel(shown);
}

void PanelLinker::NextPanel::Describe(KindBuilder<NextPanel>& k) {
  k.Field("name", &NextPanel::name);
  k.Field("panel", &NextPanel::panel);
}

void PanelLinker::Describe(KindBuilder<PanelLinker>& k) {
  k.Base<SharedAction>();
  k.Field("previousPanel", &PanelLinker::previousPanel);
  k.Field("nextPanel", &PanelLinker::nextPanel);
  k.Field("nextPanels", &PanelLinker::nextPanels);
  k.Field("keepPreviousPanelState", &PanelLinker::keepPreviousPanelState);
  k.Field("keepNextPanelState", &PanelLinker::keepNextPanelState);
  // Remembered states of the extra panels, as 1 (shown) or 0.
  k.Property<std::vector<int>>(
      "keepNextPanelsState",
      [](const PanelLinker& p) { return std::vector<int>(p.keepNextPanelsState.begin(), p.keepNextPanelsState.end()); },
      [](PanelLinker& p, std::vector<int> v) { p.keepNextPanelsState.assign(v.begin(), v.end()); });
  k.Call<std::string>("Next", [](PanelLinker& p, std::string name) { p.Next(name); });
  k.Op("Back", &PanelLinker::Back);
  k.Op("DisableAll", &PanelLinker::DisableAll);
  k.Op("ResetAfterDisable", &PanelLinker::ResetAfterDisable);
  k.Op("Save", &PanelLinker::Save);
}

}  // namespace yg
