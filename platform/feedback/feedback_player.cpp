/*
 * Records a play by appending step names to those of earlier plays, updating count and time before
 * onPlay fires.
 */
#include "platform/feedback/feedback_player.h"

#include "platform/engine/engine.h"

namespace yg {

void FeedbackPlayer::PlayFeedbacks() {
  if (!IsActiveAndEnabled()) return;
  for (const FeedbackStep& step : feedbacks) played_.push_back(step.name);
  ++playCount_;
  lastPlayTime_ = static_cast<float>(GetEngine().GetTime().time);
  onPlay.Invoke();
}

}  // namespace yg
