/*
 * Simulates video placements by calling the listeners synchronously, inside Initialize and Show.
 * Initialize must come before Show, which otherwise reports an error to the listeners. The
 * listeners are held as plain pointers that the service does not own, so one must be removed
 * before it is destroyed.
 */
#include "platform/ads/ads_service.h"

#include <algorithm>

namespace yg {

template <typename F>
void AdsService::Each(F&& call) {
  // A listener may remove itself in its callback: call a snapshot, skipping the removed.
  const std::vector<IAdsListener*> snapshot = listeners_;
  // Membership is looked up again before each call; a listener added during the round is not in
  // the snapshot and waits for the next one.
  for (IAdsListener* l : snapshot)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void AdsService::Reset() {
  config_ = AdsConfig{};
  initialized_ = false;
  testMode_ = false;
  gameId_.clear();
  listeners_.clear();
}

void AdsService::Initialize(const std::string& gameId, bool testMode) {
  // Repeated calls keep the first game id and test mode until Reset.
  if (!config_.supported || initialized_) return;
  // Set before the callbacks, so a listener that calls Show from OnAdsReady finds the service
  // initialised.
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  for (const std::string& placement : config_.placements) Each([&](IAdsListener& l) { l.OnAdsReady(placement); });
}

void AdsService::AddListener(IAdsListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AdsService::RemoveListener(IAdsListener& listener) { std::erase(listeners_, &listener); }

bool AdsService::IsReady(const std::string& placementId) const {
  if (!initialized_ || config_.placements.empty()) return false;
  if (placementId.empty()) return true;
  return std::find(config_.placements.begin(), config_.placements.end(), placementId) != config_.placements.end();
}

void AdsService::Show(const std::string& placementId) {
  if (!IsReady(placementId)) {
    const std::string message = initialized_ ? "Placement " + placementId + " is not ready" : "Advertisement is not initialized";
    Each([&](IAdsListener& l) { l.OnAdsDidError(message); });
    return;
  }
  Each([&](IAdsListener& l) { l.OnAdsDidStart(placementId); });
  // A second round, so this show's finish is reported only after its start round is over.
  Each([&](IAdsListener& l) { l.OnAdsDidFinish(placementId, config_.outcome); });
}

AdsService& Advertisement() {
  static AdsService service;
  return service;
}

}  // namespace yg
