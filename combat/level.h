#pragma once
// Level: experience, experience cap and level held as shared values, with the level-up rules
// and the signals that announce level changes.

#include <deque>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class Level : public Component {
 public:
  static constexpr std::string_view kKindName = "Level";
  // The most level-ups one UpdateLevel makes.
  static constexpr int kMaxLevelUpsPerUpdate = 100;
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Level>& k);

  ValueRef<int> experience{1};
  // The experience one level-up costs.
  ValueRef<int> experienceCap{1};
  ValueRef<int> level{1};
  // Raised with the experience at the start of each UpdateLevel.
  IntSignal onReceivedExperience;
  // Raised with the new level when it rises, or is set with feedback.
  IntSignal onLevelUp;
  // Raised with the new level when it falls.
  IntSignal onLevelDown;
  // Raised with the new level when a set-up change is announced quietly.
  IntSignal onLevelChangedWithoutFeedback;
  // Announce SetLevel changes quietly until one has been announced with feedback.
  bool ignoreSetup = false;

  // True once SetLevel has announced a change with feedback.
  bool IgnoredSetup() const { return ignoredSetup_; }
  // Levels waiting for DequeueAll, oldest first.
  const std::deque<int>& Levels() const { return levels_; }

  // Queues a level to apply when the component first runs (or at the next DequeueAll).
  void LevelUpOnStart(int newLevel);
  // Applies every queued level in order with SetLevel.
  void DequeueAll();
  // Sets the level outright and announces it.
  void SetLevel(int newLevel);
  // LevelUp(1).
  void LevelUp();
  // Adds `value` levels (may be 0 or negative) and pays one cap of experience, never below 0.
  void LevelUp(int value);
  // Turns experience into level-ups while it reaches the cap, at most 100 per call. A call made
  // from within (wiring that follows the experience a level-up spends) does nothing: the running
  // one reads experience and cap anew before each level-up.
  void UpdateLevel();

  void OnFirstRun() override { DequeueAll(); }

 private:
  bool ignoredSetup_ = false;
  bool updating_ = false;
  std::deque<int> levels_;
};

}  // namespace yg
