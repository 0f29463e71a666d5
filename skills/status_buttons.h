#pragma once
// StatusButtons: lays a status on a target when a button's wiring asks.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;
class Statusable;

class StatusButtons : public Component {
 public:
  static constexpr std::string_view kKindName = "StatusButtons";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<StatusButtons>& k);

  ValueRef<std::string> status;
  float duration = 2.0f;
  Ref<Statusable> target;

  // target.AddStatus(status, duration); nothing without a target.
  void ApplyEffect();
};

}  // namespace yg
