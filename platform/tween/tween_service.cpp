/*
 * Keeps running value changes in one vector and advances them in Step. The starters wrap an
 * interpolation in a closure and hand it to Start, which appends an entry and returns a handle
 * holding its id. A handle looks its entry up on use, so calls on an ended tween do nothing.
 * Ending a tween marks its entry dead; Step erases dead entries after its loop, which keeps
 * indices steady while callbacks start or kill tweens.
 */
#include "platform/tween/tween_service.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace yg {

bool TweenHandle::IsActive() const { return service_ && service_->Find(id_); }

TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (auto* t = service_ ? service_->Find(id_) : nullptr) t->complete = std::move(done);
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = service_ ? service_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto* t = service_ ? service_->Find(id_) : nullptr) t->unscaled = unscaled;
  return *this;
}
// Replaces the delay still to run. Set on a tween already under way, it holds the value where it
// is until the delay is used up.
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = service_ ? service_->Find(id_) : nullptr) t->delay = seconds;
  return *this;
}
void TweenHandle::Kill(bool complete) {
  if (auto* t = service_ ? service_->Find(id_) : nullptr) {
    if (complete && t->target.Get()) {
      t->apply(1.0f);
      if (t->complete) t->complete();
    }
    // Looked up again because the callbacks may have started tweens and moved the vector's
    // storage, leaving the earlier pointer stale.
    if (auto* again = service_->Find(id_)) again->dead = true;
  }
}

TweenService::Tween* TweenService::Find(uint32_t id) {
  for (auto& t : tweens_)
    if (t.id == id && !t.dead) return &t;
  return nullptr;
}

// Does not stop earlier tweens of the same target: two on one value both run, and the later one in
// the list writes last in each step.
TweenHandle TweenService::Start(Object& target, float duration, Ease ease, std::function<void(float)> apply) {
  Tween t;
  t.id = nextId_++;
  t.target = &target;
  // Compared as an address by Kill and IsTweening; whether the object still lives is asked of the
  // reference instead.
  t.targetKey = &target;
  t.apply = std::move(apply);
  t.duration = duration;
  t.ease = ease;
  t.fresh = stepping_;
  tweens_.push_back(std::move(t));
  return TweenHandle(this, tweens_.back().id);
}

TweenHandle TweenService::Float(Object& target, float from, float to, float duration,
                                std::function<void(float)> apply, Ease ease) {
  return Start(target, duration, ease,
               [from, to, apply = std::move(apply)](float p) { apply(from + (to - from) * p); });
}

TweenHandle TweenService::Fade(CanvasGroup& group, float to, float duration, Ease ease) {
  const float from = group.Alpha();
  CanvasGroup* g = &group;
  // The closure's raw pointer relies on Step and both Kill paths checking that the target lives
  // before they call apply.
  return Start(group, duration, ease, [g, from, to](float p) { g->SetAlpha(from + (to - from) * p); });
}

TweenHandle TweenService::Move(Transform& transform, const Vector3& to, float duration, Ease ease) {
  const Vector3 from = transform.Position();
  Transform* tr = &transform;
  // Keyed to the transform's owner, so Kill and IsTweening find this tween by that object and not
  // by the transform. Fade and AnchorPos are keyed to the component itself.
  return Start(transform.Owner(), duration, ease,
               [tr, from, to](float p) { tr->SetPosition(Vector3::LerpUnclamped(from, to, p)); });
}

TweenHandle TweenService::LocalMove(Transform& transform, const Vector3& to, float duration, Ease ease) {
  const Vector3 from = transform.LocalPosition();
  Transform* tr = &transform;
  return Start(transform.Owner(), duration, ease,
               [tr, from, to](float p) { tr->SetLocalPosition(Vector3::LerpUnclamped(from, to, p)); });
}

TweenHandle TweenService::Scale(Transform& transform, const Vector3& to, float duration, Ease ease) {
  const Vector3 from = transform.LocalScale();
  Transform* tr = &transform;
  return Start(transform.Owner(), duration, ease,
               [tr, from, to](float p) { tr->SetLocalScale(Vector3::LerpUnclamped(from, to, p)); });
}

TweenHandle TweenService::AnchorPos(RectTransform& rect, const Vector2& to, float duration, Ease ease) {
  const Vector2 from = rect.AnchoredPosition();
  RectTransform* r = &rect;
  return Start(rect, duration, ease,
               [r, from, to](float p) { r->SetAnchoredPosition(Vector2::LerpUnclamped(from, to, p)); });
}

int TweenService::Kill(const Object& target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    if (t.dead || t.targetKey != &target) continue;
    ++n;
    if (complete && t.target.Get()) {
      // Copied and marked dead before running: a callback may grow the vector and invalidate the
      // reference, and a nested Kill must not complete this tween twice.
      auto apply = t.apply;
      auto done = t.complete;
      t.dead = true;
      apply(1.0f);
      if (done) done();
    } else {
      tweens_[i].dead = true;
    }
  }
  return n;
}

int TweenService::KillAll() {
  int n = 0;
  for (auto& t : tweens_)
    if (!t.dead) {
      t.dead = true;
      ++n;
    }
  return n;
}

size_t TweenService::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

bool TweenService::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.dead && t.targetKey == &target; });
}

void TweenService::Step(float scaledDelta, float unscaledDelta) {
  stepping_ = true;
  // Index loop: completions may start tweens (appended, first advanced next frame).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead || tweens_[i].fresh) continue;
    if (!tweens_[i].target.Get()) {
      tweens_[i].dead = true;
      continue;
    }
    float dt = tweens_[i].unscaled ? unscaledDelta : scaledDelta;
    if (tweens_[i].delay > 0) {
      // Time left over from the delay goes into the tween: with 0.3 s of delay and a 0.5 s frame,
      // elapsed grows by 0.2 s.
      const float used = std::min(dt, tweens_[i].delay);
      tweens_[i].delay -= used;
      dt -= used;
      if (tweens_[i].delay > 0) continue;
    }
    tweens_[i].elapsed += dt;
    const float d = tweens_[i].duration;
    // A duration of zero or less ends on its first advance, which also keeps the division below
    // from seeing zero.
    const bool done = d <= 0 || tweens_[i].elapsed >= d;
    const float p = done ? 1.0f : Evaluate(tweens_[i].ease, tweens_[i].elapsed / d);
    tweens_[i].apply(done && tweens_[i].ease != Ease::Flash ? 1.0f : p);
    if (done) {
      // Dead before the completion runs, so the handle already reads as ended inside it. The
      // function is moved to a local because a tween started there may reallocate the vector that
      // held it.
      tweens_[i].dead = true;
      auto complete = std::move(tweens_[i].complete);
      if (complete) complete();
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  for (auto& t : tweens_) t.fresh = false;
  stepping_ = false;
}

}  // namespace yg
