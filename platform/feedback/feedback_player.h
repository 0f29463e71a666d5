#pragma once
// FeedbackPlayer: plays an authored sequence of feedback steps (sound, vibration, camera
// and visual effects are named steps here) and records what it played.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

struct FeedbackStep {
  std::string name;
  float intensity = 1;
  template <typename K>
  static void Describe(K& k) {
    k.Field("name", &FeedbackStep::name);
    k.Field("intensity", &FeedbackStep::intensity);
  }
};

class FeedbackPlayer : public Component {
 public:
  static constexpr std::string_view kKindName = "FeedbackPlayer";

  std::vector<FeedbackStep> feedbacks;
  // Raised after each play.
  Signal<> onPlay;

  // Plays every step in order; counts the play and stamps it with the scaled time.
  // A player that is not active and enabled plays nothing.
  void PlayFeedbacks();

  int PlayCount() const { return playCount_; }
  // Scaled engine time of the last play; -1 before the first.
  float LastPlayTime() const { return lastPlayTime_; }
  // Names of the steps of every play, in order (for inspection).
  const std::vector<std::string>& PlayedSteps() const { return played_; }

  template <typename K>
  static void Describe(K& k) {
    k.Field("feedbacks", &FeedbackPlayer::feedbacks);
    k.Field("onPlay", &FeedbackPlayer::onPlay);
    k.Op("PlayFeedbacks", &FeedbackPlayer::PlayFeedbacks);
  }

 private:
  int playCount_ = 0;
  float lastPlayTime_ = -1;
  std::vector<std::string> played_;
};

}  // namespace yg
