/*
 * Ties one event subscription to the enabled period and funnels both the event and direct calls
 * into Release(), which signals listeners at most once per run state.
 */
#include "presentation/map_screen_hold.h"

#include "platform/reflect.h"

namespace yg {

void MapScreenHold::OnEnabled() {
  state_->subscription.Subscribe(releaseOn.Get(), [this](const int&) { Release(); });
}

void MapScreenHold::OnDisabled() { state_->subscription.Unsubscribe(); }

void MapScreenHold::Release() {
  if (state_->released) return;
  // Set before the signal goes out, so a listener that calls Release() again returns at once.
  state_->released = true;
  onReleased.Invoke();
}

bool MapScreenHold::Holding() const { return IsActiveAndEnabled() && !state_->released; }

void MapScreenHold::Describe(KindBuilder<MapScreenHold>& k) {
  k.Field("releaseOn", &MapScreenHold::releaseOn);
  k.Field("onReleased", &MapScreenHold::onReleased);
  k.Op("Release", &MapScreenHold::Release);
}

}  // namespace yg
