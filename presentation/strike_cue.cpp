/*
 * Derives what a cue shows from the enemy's wind-up and weapon each time it is asked, storing none
 * of it. The only state is whether this cue is counted in `showing`, raised on enable and lowered
 * on disable.
 */
#include "presentation/strike_cue.h"

#include <algorithm>
#include <cmath>

#include "combat/damager.h"
#include "combat/enemy_behaviour.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace yg {

const StrikeCue* StrikeCue::ShownBy(const SceneObject& enemy) {
  // Looks at direct children only; the first enabled cue wins.
  for (const auto& child : enemy.Children())
    if (child->ActiveInHierarchy())
      if (const StrikeCue* cue = child->GetComponent<StrikeCue>(); cue && cue->IsActiveAndEnabled()) return cue;
  return nullptr;
}

Direction StrikeCue::Side() const {
  const Damager* d = damager.Get();
  return d ? InverseDirection(d->attackDirection) : Direction::None;
}

float StrikeCue::Progress() const {
  const EnemyBehaviour* b = behaviour.Get();
  // A finished or zero-length wind-up counts as full, which also avoids dividing by zero.
  if (!b || b->beforeAttack.IsComplete() || b->beforeAttack.EndValue() <= 0) return 1.0f;
  return std::clamp(b->beforeAttack.Value() / b->beforeAttack.EndValue(), 0.0f, 1.0f);
}

int StrikeCue::Countdown() const {
  const float left = 1.0f - Progress();
  if (left <= 0 || countdownSteps <= 0) return 0;
  // With 3 steps, progress 0 gives 3, 0.5 gives ceil(1.5) = 2 and 0.9 gives 1.
  return std::clamp(static_cast<int>(std::ceil(left * static_cast<float>(countdownSteps))), 1, countdownSteps);
}

void StrikeCue::OnEnabled() {
  *counted_ = true;
  if (SharedValue<int>* v = showing.Get()) v->SetValue(v->Value() + 1);
  if (SharedValue<int>* v = seen.Get()) v->SetValue(v->Value() + 1);
}

void StrikeCue::OnDisabled() {
  // Without a matching enable there is nothing to take back.
  if (!*counted_) return;
  *counted_ = false;
  if (SharedValue<int>* v = showing.Get()) v->SetValue(std::max(0, v->Value() - 1));
}

void StrikeCue::Describe(KindBuilder<StrikeCue>& k) {
  k.Field("behaviour", &StrikeCue::behaviour);
  k.Field("damager", &StrikeCue::damager);
  k.Field("glyph", &StrikeCue::glyph);
  k.Field("colour", &StrikeCue::colour);
  k.Field("countdownSteps", &StrikeCue::countdownSteps);
  k.Field("showing", &StrikeCue::showing);
  k.Field("seen", &StrikeCue::seen);
}

}  // namespace yg
