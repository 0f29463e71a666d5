#pragma once
// UpdateEventRaiser: raises a shared event and a signal once per frame.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// The per-frame beat that lasting skill parts and item effects count on, and that wiring can
// use to tick a skill slot's recharge.
class UpdateEventRaiser : public Component {
 public:
  static constexpr std::string_view kKindName = "UpdateEventRaiser";
  // Describes its authored fields.
  static void Describe(KindBuilder<UpdateEventRaiser>& k);

  Ref<SharedEvent<>> event;
  Signal<> onUpdate;

  void OnFrame() override;
};

}  // namespace yg
