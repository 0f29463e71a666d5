#pragma once
// PointerDown: raises pointerDown for presses of the primary pointer.

#include <string_view>

#include "combat/pointer.h"
#include "platform/reactive/signal.h"

namespace yg {

class PointerDown : public Pointer {
 public:
  using Pointer::Pointer;
  std::string_view KindName() const override { return "PointerDown"; }

  Signal<> pointerDown;

  void OnPointerDown(PointerEventData& e) override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Pointer>();
    k.Field("pointerDown", &PointerDown::pointerDown);
  }
};

}  // namespace yg
