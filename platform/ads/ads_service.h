#pragma once
// A simulated advertising service with rewarded video placements. Nothing is downloaded or
// shown: initialisation, readiness and the outcome of each video follow its configuration (or
// what a test sets), and the callbacks reach the listeners synchronously in the service's order:
// ready (at initialisation, per placement), then for a show: started, then finished with the
// outcome; a placement that cannot show gives an error instead.

#include <string>
#include <vector>

namespace yg {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class IAdsListener {
 public:
  virtual ~IAdsListener() = default;
  virtual void OnAdsReady(const std::string& placementId) = 0;
  virtual void OnAdsDidStart(const std::string& placementId) = 0;
  virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
  virtual void OnAdsDidError(const std::string& message) = 0;

 protected:
  IAdsListener() = default;
  IAdsListener(const IAdsListener&) = default;
  IAdsListener& operator=(const IAdsListener&) = default;
};

struct AdsConfig {
  bool supported = true;
  // Placements that become ready at initialisation; the first is the default one.
  std::vector<std::string> placements = {"rewardedVideo"};
  // The outcome of every shown video.
  ShowResult outcome = ShowResult::Finished;
};

class AdsService {
 public:
  void Configure(AdsConfig config) { config_ = std::move(config); }
  const AdsConfig& Config() const { return config_; }
  // Back to an uninitialised service with the default configuration and no listener.
  void Reset();

  bool IsSupported() const { return config_.supported; }
  bool IsInitialized() const { return initialized_; }
  bool TestMode() const { return testMode_; }
  const std::string& GameId() const { return gameId_; }
  // Initialises and reports every configured placement ready.
  void Initialize(const std::string& gameId, bool testMode);

  void AddListener(IAdsListener& listener);
  void RemoveListener(IAdsListener& listener);
  // Whether `placementId` (empty: the default placement) can be shown.
  bool IsReady(const std::string& placementId = {}) const;
  // Shows the video of `placementId`: started then finished, or an error when it cannot.
  void Show(const std::string& placementId);

 private:
  template <typename F>
  void Each(F&& call);
  AdsConfig config_;
  bool initialized_ = false;
  bool testMode_ = false;
  std::string gameId_;
  std::vector<IAdsListener*> listeners_;
};

// The process's advertising service.
AdsService& Advertisement();

}  // namespace yg
