/*
 * Drives a hero's skill use once per frame and turns game events into report lines. Act binds to
 * the hero's components as it finds them, and the listeners it adds then report through report_
 * whenever those components raise events. Later in the same call it looks for a living enemy in
 * the slot's reach and sends a tap. The tap itself counts nothing: skillsUsed_ rises only when the
 * slot's onUse event comes back. The listeners capture this, so the autopilot has to outlive the
 * events it subscribes to.
 */
#include "app/scenarios/skill_autopilot.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/scenarios/object_path.h"
#include "app/scenarios/run_scenario.h"
#include "combat/health.h"
#include "combat/level.h"
#include "platform/input.h"
#include "platform/reactive.h"
#include "skills/runtime_inventory.h"
#include "skills/skill_base.h"
#include "skills/skill_slot.h"
#include "skills/statusable.h"

namespace yg::scenarios {

SkillAutopilot::SkillAutopilot(Engine& engine, Report report) : engine_(engine), report_(std::move(report)) {}

// Act calls this again and again for the same objects, so watched_ keeps each one from being
// subscribed twice, which would double its lines.
void SkillAutopilot::Watch(Statusable& statusable) {
  for (const Ref<Statusable>& w : watched_)
    if (w.Get() == &statusable) return;
  watched_.emplace_back(&statusable);
  Ref<Statusable> self(&statusable);
  statusable.onStatusApplied.AddListener([this, self](const std::string& status) {
    if (Statusable* s = self.Get()) report_(fmt::format("status started: {} on {}", status, ObjectPath(s->Owner())));
  });
  statusable.onStatusEnded.AddListener([this, self](const std::string& status) {
    if (Statusable* s = self.Get()) report_(fmt::format("status ended: {} on {}", status, ObjectPath(s->Owner())));
  });
}

// Compares the inventory with carried_, the counts last told. With A x2 and B x1 told and only A
// x3 now held, it reports A gained (count 3), then B lost (count 0).
void SkillAutopilot::InventoryUpdated() {
  RuntimeInventory* inventory = inventory_.Get();
  if (!inventory) return;
  // Gains and losses since the last update, in the inventory's order, then the items gone.
  std::vector<std::pair<std::string, int>> now;
  for (const std::string& id : inventory->ItemIDs()) now.emplace_back(id, inventory->Count(id));
  for (const auto& entry : now) {
    const std::string& id = entry.first;
    const int count = entry.second;
    auto was = std::find_if(carried_.begin(), carried_.end(), [&](const auto& c) { return c.first == id; });
    // An id not told before counts as 0, so its first appearance reads as a gain.
    const int before = was == carried_.end() ? 0 : was->second;
    if (count > before) report_(fmt::format("item gained: {} (count {})", id, count));
    else if (count < before) report_(fmt::format("item lost: {} (count {})", id, count));
  }
  for (const auto& entry : carried_) {
    const std::string& id = entry.first;
    if (std::none_of(now.begin(), now.end(), [&](const auto& c) { return c.first == id; }))
      report_(fmt::format("item lost: {} (count 0)", id));
  }
  carried_ = std::move(now);
}

// Each binding below is made only while its Ref is unset, so calling this every frame adds no
// second listener.
void SkillAutopilot::Act(SceneObject* hero, bool pointerFree) {
  if (!hero) return;
  if (!inventory_) {
    if (auto* inventory = hero->GetComponent<RuntimeInventory>()) {
      // A new hero's inventory (a new run) starts empty: what the last one carried is not lost.
      carried_.clear();
      inventory_ = inventory;
      inventory->Updated.AddListener([this] { InventoryUpdated(); });
    }
  }
  if (auto* statusable = hero->GetComponent<Statusable>()) Watch(*statusable);
  if (!level_) {
    if (auto* level = hero->GetComponent<Level>()) {
      level_ = level;
      Ref<SceneObject> self(hero);
      level->onLevelUp.AddListener([this, self](int reached) {
        const Health* health = self ? self->GetComponent<Health>() : nullptr;
        report_(fmt::format("level up: hero at level {} ({}/{} hp)", reached, health ? health->CurrentHealth() : 0,
                            health ? health->MaxHealth() : 0));
      });
    }
  }
  if (!slot_) {
    if (auto* slot = hero->GetComponentInChildren<SkillSlot>()) {
      slot_ = slot;
      slot->onUse.AddListener([this](const std::string& id) {
        ++skillsUsed_;
        // The use ends the wait for the pending tap, so the next one depends only on the slot
        // being ready.
        retryAt_ = 0;
        report_(fmt::format("skill used: {}, {} target(s) touched", id, targets_));
      });
    }
  }
  SkillSlot* slot = slot_.Get();
  if (!slot) return;
  SkillBase* skill = slot->EquippedSkill();
  const std::string held = skill ? skill->ID() : std::string();
  // Compared before the readiness check, so a skill is reported even while recharging. Emptying
  // the slot resets lastSkill_ silently, and equipping the same skill again is told anew.
  if (held != lastSkill_) {
    lastSkill_ = held;
    if (skill) report_(fmt::format("skill equipped: {}", held));
  }
  if (!skill || !slot->IsReady()) return;
  // An enemy in reach: a living target other than the hero itself.
  int targets = 0;
  bool enemyInReach = false;
  for (const Ref<SkillAffected>& ref : slot->SkillAffecteds()) {
    SkillAffected* target = ref.Get();
    if (!target) continue;
    ++targets;
    // The hero is already in the target count here, but cannot justify a tap.
    if (&target->Owner() == hero) continue;
    const Health* health = target->Owner().GetComponent<Health>();
    if (health && health->IsAlive() && target->Owner().ActiveInHierarchy()) enemyInReach = true;
    if (auto* statusable = target->Owner().GetComponent<Statusable>()) Watch(*statusable);
  }
  if (!enemyInReach) return;
  // A player's tap on the HUD's skill button (buttons take the first finger only, so it waits for
  // a stroke under way to end). The skill is used in the next frame; a tap that did not land is
  // tried again a little later.
  const double now = engine_.GetTime().time;
  if (now < retryAt_) return;
  Vector2 at;
  if (!pointerFree || !FindScreenPoint(engine_, kSkillButton, at)) return;
  // Set only once a tap is really made, so a busy finger or an absent button costs no delay. A tap
  // at 10.0 blocks others until 10.5 unless onUse clears it.
  retryAt_ = now + kRetrySeconds;
  targets_ = targets;
  engine_.GetInput().PointerDown(kFinger, at);
  engine_.GetInput().PointerUp(kFinger, at);
}

// Call this after Act has bound the inventory: that binding clears carried_, and items put back
// earlier would be told as gains.
void SkillAutopilot::RestoreTold(Carried items, std::string skill) {
  carried_ = std::move(items);
  lastSkill_ = std::move(skill);
}

std::string SkillAutopilot::SkillHeld() const { return lastSkill_.empty() ? std::string("none") : lastSkill_; }

std::string SkillAutopilot::ItemsCarried() const {
  if (carried_.empty()) return "none";
  std::string out;
  for (const auto& [id, count] : carried_) out += fmt::format("{}{} x{}", out.empty() ? "" : ", ", id, count);
  return out;
}

}  // namespace yg::scenarios
