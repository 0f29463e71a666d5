/*
 * Gathers the StateEffects of a touched object and its ancestors in TryGetObservable, then lets
 * Notify apply the state to the whole gathered list, not just to the observable it is given.
 */
#include "skills/state_affecter.h"

#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void StateAffecter::Describe(KindBuilder<StateAffecter>& k) {
  k.Base<ColliderObserver<>>();
  k.Field("stateType", &StateAffecter::stateType);
  k.Field("changeToApply", &StateAffecter::changeToApply);
  k.Field("duration", &StateAffecter::duration);
}

StateEffect* StateAffecter::TryGetObservable(Collider& other, bool& found) {
  State& s = *state_;
  s.stateEffects.clear();
  for (const SceneObject* o = &other.Owner(); o; o = o->Parent()) {
    s.scratch.clear();
    o->GetComponents(s.scratch);
    for (StateEffect* effect : s.scratch) s.stateEffects.emplace_back(effect);
  }
  return ColliderObserver<StateEffect>::TryGetObservable(other, found);
}

void StateAffecter::Notify(StateEffect& observable) {
  ColliderObserver<StateEffect>::Notify(observable);
  // One draw decides for the whole list: with 0.25, a draw of 0.1 applies and 0.6 does not; 0
  // never applies.
  if (!(changeToApply.Value() > GlobalRandom().Value())) return;
  const std::string& state = stateType.Value();
  const float seconds = duration.Value();
  for (const Ref<StateEffect>& entry : state_->stateEffects)
    if (StateEffect* effect = entry.Get()) effect->ApplyState(state, seconds);
}

}  // namespace yg
