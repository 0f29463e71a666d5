#pragma once
// Pointer: controls that publish where the pointer is: the screen position of the event's
// current raycast and the world position it touched (zero over nothing). An inactive pointer
// ignores every event.

#include <string_view>

#include "combat/controls_base.h"
#include "platform/math.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class Pointer : public Controls {
 public:
  using Controls::Controls;
  std::string_view KindName() const override { return "Pointer"; }

  ValueRef<bool> actived = true;
  ValueRef<Vector3> screenPosition;
  ValueRef<Vector3> worldPosition;

  bool IsActive() const { return actived.Value(); }
  void SetActive(bool active) { actived.SetValue(active); }
  virtual void ApplyEventData(PointerEventData& e);

  // The first finger (0) or the left mouse button (-1).
  static bool IsPrimary(const PointerEventData& e);

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Controls>();
    k.Field("actived", &Pointer::actived);
    k.Field("screenPosition", &Pointer::screenPosition);
    k.Field("worldPosition", &Pointer::worldPosition);
    k.Op("SetActive", &Pointer::SetActive);
  }
};

}  // namespace yg
