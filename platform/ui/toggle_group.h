#pragma once
// ToggleGroup: at most one of its toggles is on; with allowSwitchOff false a click on the one
// that is on keeps it on.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace yg {

class Toggle;

class ToggleGroup : public Component {
 public:
  static constexpr std::string_view kKindName = "ToggleGroup";

  bool allowSwitchOff = false;

  // Turns every other toggle of the group off (raising their changes).
  void NotifyToggleOn(Toggle& on);
  bool AnyTogglesOn() const;
  // The first toggle that is on, or nullptr.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

  // Toggles register while enabled.
  void Register(Toggle& t);
  void Unregister(Toggle& t);

  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

  template <typename K>
  static void Describe(K& k) {
    k.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    k.Op("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
  }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace yg
