#pragma once
// RewardedAds: shows the rewarded video and turns the service's callbacks for its placement into
// signals; authored wiring connects them to the reward.

#include <string>
#include <string_view>

#include "platform/ads/ads_service.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class RewardedAds : public Component, public IAdsListener {
 public:
  static constexpr std::string_view kKindName = "RewardedAds";
  static void Describe(KindBuilder<RewardedAds>& k);
  RewardedAds() = default;
  RewardedAds(const RewardedAds& other);

  std::string placementId = "rewardedVideo";
  StringSignal onAdsFinished;
  StringSignal onAdsSkipped;
  StringSignal onAdsFailed;
  BoolSignal onAdsReady;
  StringSignal onAdsError;
  StringSignal onAdsStart;

  void ShowRewardedVideo();

  void OnAdsReady(const std::string& placement) override;
  void OnAdsDidStart(const std::string& placement) override;
  void OnAdsDidFinish(const std::string& placement, ShowResult result) override;
  void OnAdsDidError(const std::string& message) override;

  // Registers as a listener, then reports whether the default placement is ready.
  void OnFirstRun() override;
  void OnDestroyed() override;
};

}  // namespace yg
