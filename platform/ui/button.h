#pragma once
// Button: raises onClick when clicked (pressed and released on it without the press turning
// into someone else's drag) while interactable.

#include <string_view>

#include "platform/reactive/signal.h"
#include "platform/ui/selectable.h"

namespace yg {

class Button : public Selectable, public PointerClickHandler {
 public:
  static constexpr std::string_view kKindName = "Button";

  Signal<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks it from code (does nothing while not interactable).
  void Press();

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Selectable>();
    k.Field("onClick", &Button::onClick);
    k.Op("Press", &Button::Press);
  }
};

}  // namespace yg
