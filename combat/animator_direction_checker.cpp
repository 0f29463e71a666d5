/*
 * Connects each authored direction's signal to an animator trigger: enabling subscribes to the
 * entries, a raised entry is looked up by name, and disabling unsubscribes.
 */
#include "combat/animator_direction_checker.h"

#include "platform/reflect.h"

namespace yg {

void AnimatorDirectionChecker::OnEnabled() {
  // Starting empty keeps id i paired with directions[i], the pairing OnDisabled relies on.
  subscriptions_->clear();
  for (auto& entry : directions)
    subscriptions_->push_back(entry.onDirection.AddListener([this](const Direction& e) { OnDirection(e); }));
}

void AnimatorDirectionChecker::OnDisabled() {
  // Both bounds matter: the list may have changed length since enabling, and neither index may run
  // past its end.
  for (size_t i = 0; i < subscriptions_->size() && i < directions.size(); ++i)
    directions[i].onDirection.RemoveListener(subscriptions_->at(i));
  subscriptions_->clear();
}

void AnimatorDirectionChecker::OnDirection(const Direction& entry) {
  for (const DirectionParameters& p : directionParameters)
    if (p.name == entry.name) {
      // A matching record ends the search even with no animator set, so that case passes without
      // an error.
      if (Animator* a = animator.Get()) a->SetTrigger(p.parameter.Hash());
      return;
    }
  LogError("AnimatorDirectionChecker has no parameter for the direction \"" + entry.name + "\"");
}

void AnimatorDirectionChecker::DirectionParameters::Describe(KindBuilder<DirectionParameters>& k) {
  k.Field("name", &DirectionParameters::name);
  k.Field("parameter", &DirectionParameters::parameter);
}

void AnimatorDirectionChecker::Describe(KindBuilder<AnimatorDirectionChecker>& k) {
  k.Base<DirectionChecker>();
  k.Field("animator", &AnimatorDirectionChecker::animator);
  k.Field("directionParameters", &AnimatorDirectionChecker::directionParameters);
  k.Op("OnDirection", &AnimatorDirectionChecker::OnDirection);
}

}  // namespace yg
