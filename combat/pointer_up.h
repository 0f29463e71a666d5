#pragma once
// PointerUp: raises pointerUp for releases of the primary pointer, and tap before it when the
// release comes within tapTime seconds of unscaled time of BeginCheckTap. The tap clock is
// driven by `update`, a shared event authored wiring raises every frame.

#include <string_view>

#include "combat/pointer.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"

namespace yg {

class PointerUp : public Pointer {
 public:
  using Pointer::Pointer;
  PointerUp(const PointerUp& o);
  ~PointerUp() override;
  std::string_view KindName() const override { return "PointerUp"; }

  Signal<> pointerUp;
  Signal<> tap;
  float tapTime = 0;
  Ref<SharedEvent<void>> update;
  float time = 0;
  bool isChecking = false;

  void BeginCheckTap();
  void EndCheckTap();
  void UpdateTap();
  void OnPointerUp(PointerEventData& e) override;
  void OnEnabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Pointer>();
    k.Field("pointerUp", &PointerUp::pointerUp);
    k.Field("tap", &PointerUp::tap);
    k.Field("tapTime", &PointerUp::tapTime);
    k.Field("update", &PointerUp::update);
    k.Op("BeginCheckTap", &PointerUp::BeginCheckTap);
    k.Op("EndCheckTap", &PointerUp::EndCheckTap);
    k.Op("UpdateTap", &PointerUp::UpdateTap);
  }

 private:
  CallbackId subscription_ = 0;
  Ref<SharedEvent<void>> subscribed_;
};

}  // namespace yg
