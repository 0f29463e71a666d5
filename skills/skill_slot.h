#pragma once
// SkillSlot: the character's equipped skill, its recharge and the targets in its volume.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/collider_observer.h"
#include "foundation/timer.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
#include "skills/skill_affected.h"

namespace yg {

template <typename T>
class KindBuilder;
class SkillBase;
class SkillDatabase;

// Keeps the targets the equipped skill may act on: the character itself (the SkillAffected on
// its object or nearest ancestor, always first) and every SkillAffected its trigger or collision
// volume touches, in order of arrival (one entry per contact, so a target touching through two
// colliders is held twice). Use hands each target to the skill, then the slot recharges. When it
// first runs it initializes every skill of its database, so that a new run's character finds no
// lasting part of a finished run still running (and taking its bonus back from the new run).
class SkillSlot : public ColliderObserver<SkillAffected> {
 public:
  static constexpr std::string_view kKindName = "SkillSlot";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SkillSlot>& k);

  Ref<SkillDatabase> database;
  // ID of the equipped skill; empty: no skill.
  Ref<SharedValue<std::string>> skill;
  // What one Tick() advances the recharge by.
  ValueRef<float> tickRate = 0.0f;
  // Recharge left, for the skill button.
  Ref<SharedValue<float>> cooldown;
  // Raised with the skill ID after each use.
  StringSignal onUse;

  // The recharge timer: complete (ready) until the first use.
  const Timer& GetTimer() const { return state_->timer; }
  bool IsReady() const { return state_->timer.IsComplete(); }
  // The recharge under way: seconds ticked so far of its length (ready when not recharging).
  float RechargeTicked() const { return state_->timer.Value(); }
  float RechargeLength() const { return state_->timer.EndValue(); }
  // Puts a kept recharge back (a resumed run): `ticked` seconds of `length` done, or ready.
  void RestoreRecharge(bool ready, float ticked, float length);
  const std::vector<Ref<SkillAffected>>& SkillAffecteds() const { return state_->targets; }
  bool HasSkilleable() const { return state_->hasSkilleable; }
  // The equipped skill, or nullptr when none is equipped or the database does not hold its ID.
  SkillBase* EquippedSkill();

  // Acts with the equipped skill on every target, then starts the recharge.
  void Use();
  // Tick(tickRate).
  void Tick();
  // Advances the recharge and updates cooldown.
  void Tick(float value);
  // Does nothing.
  void Tick(int value);

  void Notify(SkillAffected& target) override;
  void AddSkilleable(SkillAffected& target);
  void RemoveSkilleable(SkillAffected& target);
  void ResetSkilleable();
  // The recharge timer's completion: cooldown back to 0.
  void OnComplete();

  void OnFirstRun() override;
  void OnDisabled() override;

 private:
  void SetCooldown(float value);
  struct State {
    Timer timer{1.0f};
    std::vector<Ref<SkillAffected>> targets;
    // One destroy registration per entry of `targets`, same order.
    std::vector<CallbackId> registrations;
    std::vector<Ref<SkillAffected>> scratch;
    bool hasSkilleable = false;
    // The last lookup of the equipped ID, so a recharging frame does not rebuild the database.
    std::string lookedUp;
    Ref<SkillBase> found;
    bool looked = false;
  };
  RunState<State> state_;
};

}  // namespace yg
