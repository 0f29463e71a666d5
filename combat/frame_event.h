#pragma once
// FrameEvent: raises a shared event without payload every frame (the clock of tap checks).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_event.h"

namespace yg {

class FrameEvent : public Component {
 public:
  static constexpr std::string_view kKindName = "FrameEvent";

  Ref<SharedEvent<void>> event;

  void OnFrame() override {
    if (SharedEvent<void>* e = event.Get()) e->Raise();
  }

  template <typename K>
  static void Describe(K& k) {
    k.Field("event", &FrameEvent::event);
  }
};

}  // namespace yg
