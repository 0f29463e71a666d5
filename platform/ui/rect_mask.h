#pragma once
// RectMask: clips its element's descendants to its rectangle: parts outside are not drawn
// (front ends read each element's clip rectangle) and take no pointer hits. A scroll view's
// viewport carries one.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class RectMask : public Component {
 public:
  static constexpr std::string_view kKindName = "RectMask";
  void OnEnabled() override;
  void OnDisabled() override;
  template <typename K>
  static void Describe(K&) {}
};

}  // namespace yg
