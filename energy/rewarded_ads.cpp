/*
 * Relays the advertising service's callbacks as signals. The component joins the service's
 * listeners at its first run and leaves them when destroyed. ShowRewardedVideo only requests the
 * ad; its outcome comes back through OnAdsDidFinish, which raises one signal according to the
 * result.
 */
#include "energy/rewarded_ads.h"

#include "platform/reflect.h"

namespace yg {

// Copying does not add the new component to the service's listeners; its own OnFirstRun does that.
RewardedAds::RewardedAds(const RewardedAds& other)
    : Component(other),
      IAdsListener(other),
      placementId(other.placementId),
      onAdsFinished(other.onAdsFinished),
      onAdsSkipped(other.onAdsSkipped),
      onAdsFailed(other.onAdsFailed),
      onAdsReady(other.onAdsReady),
      onAdsError(other.onAdsError),
      onAdsStart(other.onAdsStart) {}

void RewardedAds::ShowRewardedVideo() { Advertisement().Show(placementId); }

void RewardedAds::OnFirstRun() {
  Advertisement().AddListener(*this);
  // The ad may have become ready before this component was listening, so the current state is
  // asked for once and reported, even when it is false.
  onAdsReady.Invoke(Advertisement().IsReady());
}

// The service was handed this object by reference, so it must be taken off the list before the
// object goes away.
void RewardedAds::OnDestroyed() { Advertisement().RemoveListener(*this); }

void RewardedAds::OnAdsReady(const std::string& placement) {
  if (placement == placementId) onAdsReady.Invoke(true);
}

void RewardedAds::OnAdsDidStart(const std::string& placement) {
  if (placement == placementId) onAdsStart.Invoke(placement);
}

void RewardedAds::OnAdsDidFinish(const std::string& placement, ShowResult result) {
  if (placement != placementId) return;
  // Each result has its own signal, so a reward wired to onAdsFinished is not given for a skipped
  // or failed ad.
  switch (result) {
    case ShowResult::Finished: onAdsFinished.Invoke(placement); break;
    case ShowResult::Skipped: onAdsSkipped.Invoke(placement); break;
    case ShowResult::Failed:
      onAdsFailed.Invoke(placement);
      LogWarning("The ad did not finish due to an error.");
      break;
  }
}

// An error names no placement to compare, so it is passed on unfiltered.
void RewardedAds::OnAdsDidError(const std::string& message) { onAdsError.Invoke(message); }

void RewardedAds::Describe(KindBuilder<RewardedAds>& k) {
  k.Field("placementId", &RewardedAds::placementId);
  k.Field("onAdsFinished", &RewardedAds::onAdsFinished);
  k.Field("onAdsSkipped", &RewardedAds::onAdsSkipped);
  k.Field("onAdsFailed", &RewardedAds::onAdsFailed);
  k.Field("onAdsReady", &RewardedAds::onAdsReady);
  k.Field("onAdsError", &RewardedAds::onAdsError);
  k.Field("onAdsStart", &RewardedAds::onAdsStart);
  k.Op("ShowRewardedVideo", &RewardedAds::ShowRewardedVideo);
}

}  // namespace yg
