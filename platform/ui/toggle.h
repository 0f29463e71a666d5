#pragma once
// Toggle: an on/off control. A click flips it (within its group's rule); every change raises
// onValueChanged with the new state.

#include <string_view>

#include "platform/reactive/signal.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle_group.h"

namespace yg {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  static constexpr std::string_view kKindName = "Toggle";

  BoolSignal onValueChanged;

  Toggle() = default;
  // A copy is registered with no group until it is enabled.
  Toggle(const Toggle& o) : Selectable(o), onValueChanged(o.onValueChanged), isOn_(o.isOn_), group_(o.group_) {}

  bool IsOn() const { return isOn_; }
  // Sets the state; raises onValueChanged when it changes. Turning on turns the group's others off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void RemapReferences(const ReferenceMap& map) override { map.Remap(group_); }

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Selectable>();
    k.template Property<bool>(
        "isOn", [](const Toggle& t) { return t.IsOn(); }, [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); });
    k.template Property<Ref<ToggleGroup>>(
        "group", [](const Toggle& t) { return t.group_; }, [](Toggle& t, Ref<ToggleGroup> g) { t.group_ = g; });
    k.Field("onValueChanged", &Toggle::onValueChanged);
    k.Op("SetIsOn", &Toggle::SetIsOn);
  }

 private:
  void Set(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  bool registered_ = false;
};

}  // namespace yg
