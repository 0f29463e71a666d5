#pragma once
// SkillAutopilot: the player's part with skills and items in a headless run. It taps the HUD's
// skill button (found through the event system, as a player's finger) as soon as the equipped
// skill (found in loot) has recharged and an enemy is in the slot's reach, keeps every item it gets, and writes run lines for skills used, items gained and
// lost, and statuses started and ended on the hero and the enemies its skill touches.
//
// It reads the hero's SkillSlot (on the hero or a child), RuntimeInventory and Statusable,
// and the asset "EquippedSkill" (SharedValue<string>); whichever is missing is not played.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace yg {
class Level;
class RuntimeInventory;
class SkillSlot;
class Statusable;
}  // namespace yg

namespace yg::scenarios {

class SkillAutopilot {
 public:
  using Report = std::function<void(const std::string&)>;
  SkillAutopilot(Engine& engine, Report report);

  // Takes this frame's decision; `hero` is the character's object. A tap is made only while
  // `pointerFree` (no other gesture of the player's finger under way).
  void Act(SceneObject* hero, bool pointerFree = true);

  // The equipped skill's ID, or "none".
  std::string SkillHeld() const;
  // What it has told of the items and the skill, kept with a run and put back with it (the items
  // coming back are then no news).
  using Carried = std::vector<std::pair<std::string, int>>;
  const Carried& ToldItems() const { return carried_; }
  const std::string& ToldSkill() const { return lastSkill_; }
  void RestoreTold(Carried items, std::string skill);
  // The items carried as "Id xCount" joined by ", ", or "none".
  std::string ItemsCarried() const;
  int SkillsUsed() const { return skillsUsed_; }

 private:
  void Watch(Statusable& statusable);
  void InventoryUpdated();

  Engine& engine_;
  Report report_;
  Ref<SkillSlot> slot_;
  Ref<RuntimeInventory> inventory_;
  Ref<Level> level_;
  std::vector<Ref<Statusable>> watched_;
  std::vector<std::pair<std::string, int>> carried_;
  std::string lastSkill_;
  int skillsUsed_ = 0;
  int targets_ = 0;       // the targets in reach at the last tap
  double retryAt_ = 0;    // no tap before this time, while the last one is pending
  static constexpr std::string_view kSkillButton = "HudCanvas/SkillButton";
  static constexpr int kFinger = 0;  // the first finger
  static constexpr double kRetrySeconds = 0.5;
};

}  // namespace yg::scenarios
