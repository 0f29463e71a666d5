/*
 * Times a tap window and raises the release signals. BeginCheckTap hooks UpdateTap onto the shared
 * update event, which advances the clock until tapTime. A release inside the window closes it and
 * raises tap before pointerUp. EndCheckTap is the one place that drops the subscription.
 */
#include "combat/pointer_up.h"

#include "platform/engine/engine.h"

namespace yg {

// The tap state keeps its defaults in a copy, because the subscribed callback captures the
// source's this.
PointerUp::PointerUp(const PointerUp& o)
    : Pointer(o), pointerUp(o.pointerUp), tap(o.tap), tapTime(o.tapTime), update(o.update) {}

PointerUp::~PointerUp() { EndCheckTap(); }

void PointerUp::OnEnabled() {
  EndCheckTap();
  time = 0;
}

void PointerUp::BeginCheckTap() {
  EndCheckTap();
  isChecking = true;
  time = 0;
  if (SharedEvent<void>* e = update.Get()) {
    subscription_ = e->SubscribeVoid([this] { UpdateTap(); });
    subscribed_ = e;
  }
}

void PointerUp::UpdateTap() {
  time += GetEngine() ? GetEngine()->GetTime().unscaledDeltaTime : 0.0f;
  if (time >= tapTime) EndCheckTap();
}

void PointerUp::EndCheckTap() {
  if (!isChecking) return;
  // Goes through subscribed_, not update, since update may have been pointed at another event
  // meanwhile.
  if (SharedEvent<void>* e = subscribed_.Get()) e->UnsubscribeVoid(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
  isChecking = false;
}

void PointerUp::OnPointerUp(PointerEventData& e) {
  if (!IsActive() || !IsPrimary(e)) return;
  if (isChecking) {
    // Closed before tap is raised, so a tap handler can open a new window without losing it here.
    EndCheckTap();
    tap.Invoke();
  }
  ApplyEventData(e);
  pointerUp.Invoke();
}

}  // namespace yg
