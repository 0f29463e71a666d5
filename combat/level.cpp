/*
 * Levels reach the shared values by two routes: SetLevel leaves experience alone, while LevelUp
 * also pays one cap. Both change the values before raising their level signals, so listeners read
 * the new state.
 */
#include "combat/level.h"

#include <cstdint>

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

void Level::Describe(KindBuilder<Level>& k) {
  k.Field("experience", &Level::experience);
  k.Field("experienceCap", &Level::experienceCap);
  k.Field("level", &Level::level);
  k.Field("onReceivedExperience", &Level::onReceivedExperience);
  k.Field("onLevelUp", &Level::onLevelUp);
  k.Field("onLevelDown", &Level::onLevelDown);
  k.Field("onLevelChangedWithoutFeedback", &Level::onLevelChangedWithoutFeedback);
  k.Field("ignoreSetup", &Level::ignoreSetup);
  k.Op("LevelUpOnStart", &Level::LevelUpOnStart);
  k.Op("DequeueAll", &Level::DequeueAll);
  k.Op("SetLevel", &Level::SetLevel);
  k.Op("LevelUp", static_cast<void (Level::*)()>(&Level::LevelUp));
  k.Op("LevelUp", static_cast<void (Level::*)(int)>(&Level::LevelUp));
  k.Op("UpdateLevel", &Level::UpdateLevel);
}

void Level::LevelUpOnStart(int newLevel) { levels_.push_back(newLevel); }

void Level::DequeueAll() {
  while (!levels_.empty()) {
    // Taken off the queue before it is applied, so a listener that calls DequeueAll again does not
    // apply it twice.
    const int next = levels_.front();
    levels_.pop_front();
    SetLevel(next);
  }
}

void Level::SetLevel(int newLevel) {
  const int old = level.Value();
  level.SetValue(newLevel);
  if (ignoreSetup && !ignoredSetup_) {
    onLevelChangedWithoutFeedback.Invoke(newLevel);
    return;
  }
  // Setting the level it already has counts as a rise here, whereas LevelUp stays silent when the
  // level is unchanged.
  if (newLevel < old) onLevelDown.Invoke(newLevel);
  else onLevelUp.Invoke(newLevel);
  ignoredSetup_ = true;
}

void Level::LevelUp() { LevelUp(1); }

void Level::LevelUp(int value) {
  const int old = level.Value();
  level.SetValue(MathUtility::SaturatingAdd(old, value));
  // The cap is read after the level changed: a cap bound to the level follows it.
  const int left = MathUtility::SaturatingAdd(experience.Value(), -static_cast<int64_t>(experienceCap.Value()));
  // With a cap of 10, 25 experience leaves 15, and 4 leaves 0 rather than -6.
  experience.SetValue(left < 0 ? 0 : left);
  const int now = level.Value();
  if (now > old) onLevelUp.Invoke(now);
  else if (now < old) onLevelDown.Invoke(now);
}

void Level::UpdateLevel() {
  if (updating_) return;
  // Clears the flag on every way out, including the early return inside the loop.
  struct Pass {
    bool& flag;
    explicit Pass(bool& f) : flag(f) { flag = true; }
    ~Pass() { flag = false; }
  } pass(updating_);
  onReceivedExperience.Invoke(experience.Value());
  // 25 experience against a fixed cap of 10 makes two level-ups and leaves 5. A cap of 0 is always
  // reached, so only this bound ends the loop.
  for (int made = 0; made < kMaxLevelUpsPerUpdate; ++made) {
    if (experience.Value() < experienceCap.Value()) return;
    LevelUp(1);
  }
  LogWarning("Level up unexpected +99 level up");
}

}  // namespace yg
