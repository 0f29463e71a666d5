#pragma once
// HookEffect<T>: an effect that finds what it acts on at run time through a tag.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/math/easing_curve.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/value_ref.h"
#include "skills/effect.h"

namespace yg {

namespace detail {
// `value` truncated toward zero, once float noise is taken off: a value within 1e-4 of a whole
// number counts as that number (a curve through (4, 4) may evaluate to 3.9999998 at 4).
inline int TruncateAmount(float value) {
  const float nearest = std::round(value);
  if (std::fabs(value - nearest) <= 1e-4f) return static_cast<int>(nearest);
  return static_cast<int>(std::trunc(value));
}
// The first object carrying `tag` in the persistent scene, then in the loaded scenes in order;
// `scratch` is reused so that a lookup allocates nothing once warmed up.
SceneObject* FindObjectWithTag(Engine& engine, std::string_view tag, std::vector<SceneObject*>& scratch);
}  // namespace detail

// The hook is the component T found on the object carrying `tag` (or its descendants), so an
// item asset never references a scene object; for T = SceneObject the hook is that object.
// The stack shapes a strength: StackResult = valueAdditional + valueMultiplier x
// stackCurve(timeMultiplier x stack). While the item is held (from the transition to stack 1
// to the one to stack 0) ApplyEffect runs on every raise of `updateEffect`.
template <typename T>
class HookEffect : public Effect {
 public:
  using Effect::Effect;

  ValueRef<std::string> tag;
  // Any shared event: its payload, if any, is ignored.
  Ref<SharedEventBase> updateEffect;
  EasingCurve stackCurve = EasingCurve::Linear(0, 0, 1, 1);
  float timeMultiplier = 0.1f;
  float valueMultiplier = 0.2f;
  float valueAdditional = 0.0f;
  ValueRef<int> maxStack = 10;
  int stack = 0;

  float StackResult() const {
    return valueAdditional + valueMultiplier * stackCurve.Evaluate(timeMultiplier * static_cast<float>(stack));
  }
  void SetStack(int value) override { stack = std::clamp(value, 0, std::max(0, maxStack.Value())); }

  // The first copy registers ApplyEffect on updateEffect.
  void OnAdd() override {
    SharedEventBase* event = updateEffect.Get();
    if (!event || stack != 1 || registration_ != 0) return;
    registered_ = event;
    registration_ = event->SubscribeVoid([this] { ApplyEffect(); });
  }
  // The last copy's removal unregisters it.
  void OnRemove() override {
    if (stack > 0 || registration_ == 0) return;
    if (SharedEventBase* event = registered_.Get()) event->UnsubscribeVoid(registration_);
    registered_ = nullptr;
    registration_ = 0;
  }
  bool IsRegistered() const { return registration_ != 0; }

  // The hook while the item is held: nothing at stack 0 or without a tag, nothing silently
  // when no object carries the tag, and the warning "Effect is missing his hook" when the
  // tagged object has no T.
  virtual std::pair<T*, bool> TryGetHook() {
    if (stack <= 0) return {nullptr, false};
    return FindHook();
  }

  // Stack 0 and off updateEffect, whatever the last run left.
  void Initialize() override {
    if (SharedEventBase* event = registered_.Get()) event->UnsubscribeVoid(registration_);
    registered_ = nullptr;
    registration_ = 0;
    stack = 0;
    found_ = nullptr;
  }

  template <typename K>
  static void DescribeHook(K& k) {
    k.template Base<Effect>();
    k.Field("tag", &HookEffect::tag);
    k.Field("updateEffect", &HookEffect::updateEffect);
    k.Field("stackCurve", &HookEffect::stackCurve);
    k.Field("timeMultiplier", &HookEffect::timeMultiplier);
    k.Field("valueMultiplier", &HookEffect::valueMultiplier);
    k.Field("valueAdditional", &HookEffect::valueAdditional);
    k.Field("maxStack", &HookEffect::maxStack);
  }

 protected:
  // The hook whatever the stack (the last copy's removal still has to reach it).
  std::pair<T*, bool> FindHook() {
    const std::string& wanted = tag.Value();
    Engine* engine = GetEngine();
    if (wanted.empty() || !engine) return {nullptr, false};
    // The object found last time serves while it still carries the tag.
    SceneObject* object = found_.Get();
    if (!object || object->IsDestroying() || !object->HasTag(wanted)) {
      object = detail::FindObjectWithTag(*engine, wanted, scratch_);
      found_ = object;
    }
    if (!object) return {nullptr, false};
    if constexpr (std::is_same_v<T, SceneObject>) {
      return {object, true};
    } else {
      if (T* hook = object->GetComponentInChildren<T>(true)) return {hook, true};
      LogWarning("Effect is missing his hook");
      return {nullptr, false};
    }
  }

 private:
  Ref<SharedEventBase> registered_;
  CallbackId registration_ = 0;
  std::vector<SceneObject*> scratch_;
  Ref<SceneObject> found_;
};

}  // namespace yg
