#pragma once
// Selectable: the base of the controls (buttons, toggles, sliders): whether it is
// interactable (its own flag and the canvas groups above it), and the state a front end
// shows: normal, highlighted (pointer over it), pressed, selected or disabled.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/describe_property.h"
#include "platform/ui/event_handlers.h"

namespace yg {

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  static constexpr std::string_view kKindName = "Selectable";
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() = default;
  // A copy starts neither hovered, pressed nor selected.
  Selectable(const Selectable& o) : Component(o), interactable_(o.interactable_) {}

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Its own flag, and every canvas group above it allowing interaction, and live.
  bool IsInteractable() const;
  State CurrentState() const;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect(PointerEventData& e) override;
  void OnDeselect(PointerEventData& e) override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    DescribeProperty(k, "interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    k.Op("SetInteractable", &Selectable::SetInteractable);
  }

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace yg
