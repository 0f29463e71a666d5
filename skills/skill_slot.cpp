/*
 * Runs a character's equipped skill: it resolves the skill from the equipped ID, applies it to the
 * targets currently held, then recharges. Collider notifications and target destruction keep the
 * target list up to date, while Use and Tick drive the recharge timer and publish the time left
 * through cooldown. All of them share state_, where targets and registrations are parallel lists
 * that must change together. OnFirstRun has to come before the first recharge ends, since it
 * connects the timer to OnComplete.
 */
#include "skills/skill_slot.h"

#include "platform/reflect.h"
#include "skills/skill_base.h"
#include "skills/skill_database.h"

namespace yg {

void SkillSlot::Describe(KindBuilder<SkillSlot>& k) {
  k.Base<ColliderObserver<>>();
  k.Field("database", &SkillSlot::database);
  k.Field("skill", &SkillSlot::skill);
  k.Field("tickRate", &SkillSlot::tickRate);
  k.Field("cooldown", &SkillSlot::cooldown);
  k.Field("onUse", &SkillSlot::onUse);
  k.Op("Use", &SkillSlot::Use);
  // Tick is overloaded, so each cast picks the overload to register under the shared name.
  k.Op("Tick", static_cast<void (SkillSlot::*)()>(&SkillSlot::Tick));
  k.Op("Tick", static_cast<void (SkillSlot::*)(float)>(&SkillSlot::Tick));
  k.Op("Tick", static_cast<void (SkillSlot::*)(int)>(&SkillSlot::Tick));
  k.Op("ResetSkilleable", &SkillSlot::ResetSkilleable);
}

SkillBase* SkillSlot::EquippedSkill() {
  const SharedValue<std::string>* equipped = skill.Get();
  if (!equipped || equipped->Value().empty()) return nullptr;
  State& s = *state_;
  // Looked up again when the ID changes; a missing ID warns once per change.
  if (!s.looked || s.lookedUp != equipped->Value()) {
    // The ID is stored before the lookup, so a failed result is cached too. Assigning another
    // database takes effect only once the equipped ID changes.
    s.lookedUp = equipped->Value();
    s.looked = true;
    SkillDatabase* db = database.Get();
    s.found = db ? db->GetData(s.lookedUp) : nullptr;
    if (!db) LogWarning("SkillSlot has no database");
  }
  return s.found.Get();
}

void SkillSlot::Use() {
  State& s = *state_;
  if (!s.hasSkilleable) return;
  SkillBase* equipped = EquippedSkill();
  if (!equipped) return;
  // A skill with a reloadTime of 0 skips the timer test and can be used again at once.
  if (equipped->reloadTime != 0.0f && !s.timer.IsComplete()) return;
  // A target destroyed by the skill leaves the list while the skill still runs.
  s.scratch.assign(s.targets.begin(), s.targets.end());
  for (const Ref<SkillAffected>& target : s.scratch)
    if (SkillAffected* t = target.Get()) equipped->Affect(*t);
  s.timer.Start(equipped->reloadTime);
  SetCooldown(equipped->reloadTime);
  onUse.Invoke(equipped->ID());
}

// When ready is true, ticked and length are ignored. Neither path writes cooldown directly; during
// a restored recharge the next Tick(float) publishes it.
void SkillSlot::RestoreRecharge(bool ready, float ticked, float length) {
  State& s = *state_;
  if (ready) {
    s.timer.SetIsComplete(true);
    return;
  }
  s.timer.Start(length);
  s.timer.SetValue(ticked);
}

void SkillSlot::Tick() { Tick(tickRate.Value()); }

void SkillSlot::Tick(float value) {
  State& s = *state_;
  if (s.timer.IsComplete()) return;
  s.timer.Tick(value);
  // The timer counts up while cooldown counts down: with a reloadTime of 5 and 2 ticked so far, 3
  // is published.
  if (SkillBase* equipped = EquippedSkill()) SetCooldown(equipped->reloadTime - s.timer.Value());
}

// An int argument selects this overload, so Tick(1) leaves the recharge alone while Tick(1.0f)
// advances it.
void SkillSlot::Tick(int) {}

void SkillSlot::OnComplete() { SetCooldown(0.0f); }

void SkillSlot::SetCooldown(float value) {
  if (SharedValue<float>* c = cooldown.Get()) c->SetValue(value);
}

// Only enter and exit modes change the list; any other mode still reaches the base class but
// leaves the targets as they are.
void SkillSlot::Notify(SkillAffected& target) {
  ColliderObserver<SkillAffected>::Notify(target);
  switch (currentMode) {
    case TriggerEnter:
    case CollisionEnter: AddSkilleable(target); break;
    case TriggerExit:
    case CollisionExit: RemoveSkilleable(target); break;
    default: break;
  }
}

void SkillSlot::AddSkilleable(SkillAffected& target) {
  State& s = *state_;
  s.targets.emplace_back(&target);
  // The handler holds the slot by handle: a slot destroyed before its target is never called.
  Ref<SkillSlot> self(this);
  s.registrations.push_back(target.destroyCallback.Add([self](SkillAffected& gone) {
    if (SkillSlot* slot = self.Get()) slot->RemoveSkilleable(gone);
  }));
  s.hasSkilleable = !s.targets.empty();
}

// Drops one entry per call, the first match, so a target held through two contacts stays until its
// second exit: [A, B, A] becomes [B, A].
void SkillSlot::RemoveSkilleable(SkillAffected& target) {
  State& s = *state_;
  for (size_t i = 0; i < s.targets.size(); ++i) {
    if (s.targets[i].Get() != &target) continue;
    target.destroyCallback.Remove(s.registrations[i]);
    s.targets.erase(s.targets.begin() + static_cast<std::ptrdiff_t>(i));
    s.registrations.erase(s.registrations.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // Entries of targets already gone are dropped on the way.
  for (size_t i = s.targets.size(); i-- > 0;)
    if (!s.targets[i].Get()) {
      // Going from the back, an erase shifts only entries already checked.
      s.targets.erase(s.targets.begin() + static_cast<std::ptrdiff_t>(i));
      s.registrations.erase(s.registrations.begin() + static_cast<std::ptrdiff_t>(i));
    }
  s.hasSkilleable = !s.targets.empty();
}

// Handlers are removed before the lists are cleared, because the registration IDs are needed to
// detach them.
void SkillSlot::ResetSkilleable() {
  State& s = *state_;
  for (size_t i = 0; i < s.targets.size(); ++i)
    if (SkillAffected* t = s.targets[i].Get()) t->destroyCallback.Remove(s.registrations[i]);
  s.targets.clear();
  s.registrations.clear();
  s.hasSkilleable = false;
}

void SkillSlot::OnFirstRun() {
  // A new character's slot (a new run) finds every skill idle, whatever a finished run left.
  if (SkillDatabase* db = database.Get()) {
    db->Initialize();
    for (const auto& entry : db->Datas())
      if (SkillBase* skill = entry.Get()) skill->Initialize();
  }
  ResetSkilleable();
  if (SkillAffected* own = Owner().GetComponentInParent<SkillAffected>()) AddSkilleable(*own);
  state_->timer.Assign([this] { OnComplete(); });
}

void SkillSlot::OnDisabled() { ResetSkilleable(); }

}  // namespace yg
