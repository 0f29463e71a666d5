#pragma once
// RayCastRouter: on a full-screen interface layer, hands the layer's presses, releases and
// drags to the scene's RaycastForwarder (lost when there is none).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/event_handlers.h"

namespace yg {

class RayCastRouter : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  static constexpr std::string_view kKindName = "RayCastRouter";
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  template <typename K>
  static void Describe(K&) {}
};

}  // namespace yg
