/*
 * Turns enemy-destroyed events into orbs while the skill is registered. Affect starts the timed
 * run, Register subscribes to the event, and Unregister and Initialize both take the subscription
 * off again. listened_ and destroyed_ describe that one subscription, so they are set and cleared
 * together.
 */
#include "skills/idunn_blood.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/feedback/position_feedback.h"
#include "platform/reflect.h"

namespace yg {

void IdunnBlood::Describe(KindBuilder<IdunnBlood>& k) {
  k.Base<TimedSkill>();
  k.Field("healthGain", &IdunnBlood::healthGain);
  k.Field("duration", &IdunnBlood::duration);
  k.Field("onEnnemyDestroyed", &IdunnBlood::onEnnemyDestroyed);
  k.Field("orbTemplate", &IdunnBlood::orbTemplate);
  k.Field("playerPosition", &IdunnBlood::playerPosition);
  k.Op("GainMaxHealth", &IdunnBlood::GainMaxHealth);
}

void IdunnBlood::Affect(SkillAffected& target) {
  Transform& t = target.Owner().GetTransform();
  // This comes before the Health lookup, so a target that does not start the timer still shows the
  // effect.
  SpawnEffect(t.Position(), t.Rotation(), &target.Owner());
  Health* health = nullptr;
  if (!TryGetComponentByTag(target, health)) return;
  health_ = health;
  Begin(duration);
}

void IdunnBlood::Initialize() {
  if (SceneObjectEvent* event = listened_.Get()) event->Unsubscribe(destroyed_);
  listened_ = nullptr;
  destroyed_ = 0;
  TimedSkill::Initialize();
}

void IdunnBlood::Register() {
  // Without an event the timed run still goes ahead; it just makes no orbs.
  if (SceneObjectEvent* event = onEnnemyDestroyed.Get()) {
    listened_ = event;
    // The callback captures this, so it must be unsubscribed before the skill goes away. With
    // replay off, an enemy destroyed before registration makes no orb.
    destroyed_ = event->Subscribe([this](const Ref<SceneObject>& enemy) { GainMaxHealth(enemy.Get()); },
                                  /*replay=*/false);
  }
  TimedSkill::Register();
}

void IdunnBlood::Unregister() {
  // Goes through listened_ rather than onEnnemyDestroyed, so the id returns to the event that
  // issued it even if the field has been reassigned.
  if (SceneObjectEvent* event = listened_.Get()) event->Unsubscribe(destroyed_);
  listened_ = nullptr;
  destroyed_ = 0;
  TimedSkill::Unregister();
}

void IdunnBlood::GainMaxHealth(SceneObject* destroyed) {
  Engine* engine = GetEngine();
  const Template* orb = orbTemplate.Get();
  if (!destroyed || destroyed->IsDestroying() || !engine || !orb || !orb->Root()) return;
  const Transform& t = destroyed->GetTransform();
  SceneObject& spawned = engine->Instantiate(*orb->Root(), t.Position(), t.Rotation());
  // The destination is the position read at spawn time and is not updated here afterwards. An orb
  // without a PositionFeedback is still created.
  if (auto* feedback = spawned.GetComponentInChildren<PositionFeedback>(true))
    if (const SharedValue<Vector3>* position = playerPosition.Get()) feedback->destination = position->Value();
}

}  // namespace yg
