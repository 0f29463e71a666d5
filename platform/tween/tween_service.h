#pragma once
// TweenService: moves values to targets over time. A tween belongs to a target object (a
// canvas group, a transform, a rectangle transform or any object), eases from where the value
// was when it started to its end over its duration in scaled time (or unscaled), and calls its
// completion when it ends. Tweens of a destroyed target end silently. The engine steps the
// service every frame after OnFrame; tweens started during a step first advance the next frame.
//
//   tweens.Fade(group, 0, 0.2f).OnComplete(...)      canvas group alpha
//   tweens.Move(transform, {0, 1, 0}, 0.5f)          world position
//   tweens.Scale(transform, {2, 2, 2}, 0.3f)         local scale
//   tweens.AnchorPos(rect, {0, 40}, 0.3f)            anchored position
//   tweens.Float(owner, from, to, duration, apply)   anything else
//   tweens.Kill(target)                              stops the target's tweens (no completion)

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/tween/ease.h"

namespace yg {

class CanvasGroup;
class RectTransform;
class Transform;
class TweenService;

// A handle to a started tween; reads as ended once the tween completed or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenService* service, uint32_t id) : service_(service), id_(id) {}
  uint32_t Id() const { return id_; }
  bool IsActive() const;
  TweenHandle& OnComplete(std::function<void()> done);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetUnscaled(bool unscaled = true);
  TweenHandle& SetDelay(float seconds);
  void Kill(bool complete = false);

 private:
  TweenService* service_ = nullptr;
  uint32_t id_ = 0;
};

class TweenService {
 public:
  TweenService() { tweens_.reserve(32); }

  TweenHandle Float(Object& target, float from, float to, float duration, std::function<void(float)> apply,
                    Ease ease = Ease::OutQuad);
  TweenHandle Fade(CanvasGroup& group, float to, float duration, Ease ease = Ease::OutQuad);
  TweenHandle Move(Transform& transform, const Vector3& to, float duration, Ease ease = Ease::OutQuad);
  TweenHandle LocalMove(Transform& transform, const Vector3& to, float duration, Ease ease = Ease::OutQuad);
  TweenHandle Scale(Transform& transform, const Vector3& to, float duration, Ease ease = Ease::OutQuad);
  TweenHandle AnchorPos(RectTransform& rect, const Vector2& to, float duration, Ease ease = Ease::OutQuad);

  // Stops every tween of `target`; with `complete` they jump to their end and complete first.
  // Returns how many were stopped.
  int Kill(const Object& target, bool complete = false);
  int KillAll();
  // Tweens running (started and not ended).
  size_t ActiveCount() const;
  bool IsTweening(const Object& target) const;

  // Advances every tween; called by the engine once per frame.
  void Step(float scaledDelta, float unscaledDelta);

  // Handle internals.
  struct Tween {
    uint32_t id = 0;
    Ref<Object> target;
    const Object* targetKey = nullptr;
    std::function<void(float)> apply;  // eased progress 0..1
    std::function<void()> complete;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool dead = false;
    bool fresh = true;  // started during this step
  };
  Tween* Find(uint32_t id);

 private:
  TweenHandle Start(Object& target, float duration, Ease ease, std::function<void(float)> apply);
  void Finish(Tween& t, bool complete);
  std::vector<Tween> tweens_;
  uint32_t nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace yg
