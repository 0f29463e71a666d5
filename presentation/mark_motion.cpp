/*
 * Turns four timed clips into one signed distance along a flat direction, plus a flash strength.
 * WindUp, Lunge and Knockback start clips and share the direction toward_; OnFrame advances the
 * clips, and the const getters compute the drawn result from them. The object's transform is read
 * but never moved here.
 */
#include "presentation/mark_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/math/det_math.h"
#include "platform/reflect.h"

namespace yg {

namespace {

SceneObject* FirstTagged(SceneObject& object, std::string_view tag) {
  if (object.ActiveInHierarchy() && object.HasTag(tag)) return &object;
  for (const auto& child : object.Children())
    if (SceneObject* found = FirstTagged(*child, tag)) return found;
  return nullptr;
}

// Out and back: 0 at both ends, 1 half way.
float OutAndBack(const MotionClip& clip) {
  // The clamp matters because the sine at pi can round to slightly below zero.
  return clip.running ? std::max(0.0f, det::Sin(std::numbers::pi_v<float> * clip.Value())) : 0.0f;
}

Vector3 Flat(Vector3 v) {
  v.y = 0;
  const float length = v.Magnitude();
  return length > 1e-4f ? v * (1.0f / length) : Vector3::zero;
}

}  // namespace

Vector3 MarkMotion::Toward() {
  SceneObject* target = target_.Get();
  // The remembered target is kept while it is active. Otherwise the loaded scenes are searched in
  // order, parents before children, and a failed search is repeated on the next call.
  if ((!target || !target->ActiveInHierarchy()) && !towardTag.empty()) {
    target = nullptr;
    SceneManager& scenes = GetEngine().Scenes();
    for (int i = 0; i < scenes.SceneCount() && !target; ++i) {
      Scene& scene = scenes.GetSceneAt(i);
      if (!scene.IsLoaded()) continue;
      for (const auto& root : scene.Roots())
        if ((target = FirstTagged(*root, towardTag))) break;
    }
    target_ = target;
  }
  const Vector3 from = GetTransform().Position();
  Vector3 way = target && target != &Owner() ? Flat(target->GetTransform().Position() - from) : Vector3::zero;
  // Reached with no target, with the owner itself as target, or with one almost straight above or
  // below.
  if (way == Vector3::zero) way = Flat(GetTransform().Forward());
  return way;
}

void MarkMotion::WindUp() {
  toward_ = Toward();
  leaning_ = true;
  // Once this clip ends, leaning_ keeps the full lean until Lunge, Settle or disabling clears it.
  windup_.Start(windupFor, Ease::OutQuad);
}

void MarkMotion::Lunge() {
  toward_ = Toward();
  // Must be read before the two lines below, since Stop rewinds the clip. A strike halfway through
  // a wind-up thus starts from the partial lean instead of jumping.
  leanFrom_ = leaning_ ? (windup_.running ? windup_.Value() : 1.0f) : 0.0f;
  leaning_ = false;
  windup_.Stop();
  lunge_.Start(lungeFor, Ease::OutQuad);
}

void MarkMotion::Knockback() {
  // A running lunge keeps its direction, because changing the shared toward_ would swing the mark
  // sideways in mid-lunge.
  if (toward_ == Vector3::zero || !lunge_.running) toward_ = Toward();
  knock_.Start(knockFor, Ease::OutQuad);
}

void MarkMotion::Flash() { flash_.Start(flashFor, Ease::Linear); }

void MarkMotion::Settle() {
  leaning_ = false;
  windup_.Stop();
}

float MarkMotion::Reach() const {
  float lean = 0;
  if (leaning_) lean = windup_.running ? windup_.Value() : 1.0f;
  // A lunge lets the lean go in its first half.
  else if (lunge_.running) lean = leanFrom_ * std::max(0.0f, 1.0f - 2.0f * lunge_.Progress());
  // The moves add up. With the default distances, a full lean alone gives -0.35; a quarter of the
  // way through a lunge from there, the lean still contributes -0.175.
  return -windupDistance * lean + lungeDistance * OutAndBack(lunge_) - knockDistance * OutAndBack(knock_);
}

Vector3 MarkMotion::Offset() const { return toward_ * Reach(); }

float MarkMotion::FlashAmount() const { return flash_.running ? 1.0f - flash_.Progress() : 0.0f; }

bool MarkMotion::Moving() const {
  // A held lean counts as moving even after the wind-up clip has ended.
  return leaning_ || windup_.running || lunge_.running || knock_.running || flash_.running;
}

void MarkMotion::OnFrame() {
  const float dt = GetEngine().GetTime().deltaTime;
  windup_.Advance(dt);
  lunge_.Advance(dt);
  knock_.Advance(dt);
  flash_.Advance(dt);
}

void MarkMotion::OnDisabled() {
  windup_.Stop();
  lunge_.Stop();
  knock_.Stop();
  flash_.Stop();
  leaning_ = false;
}

void MarkMotion::Describe(KindBuilder<MarkMotion>& k) {
  k.Field("towardTag", &MarkMotion::towardTag);
  k.Field("windupDistance", &MarkMotion::windupDistance);
  k.Field("windupFor", &MarkMotion::windupFor);
  k.Field("lungeDistance", &MarkMotion::lungeDistance);
  k.Field("lungeFor", &MarkMotion::lungeFor);
  k.Field("knockDistance", &MarkMotion::knockDistance);
  k.Field("knockFor", &MarkMotion::knockFor);
  k.Field("flashFor", &MarkMotion::flashFor);
  k.Op("WindUp", &MarkMotion::WindUp);
  k.Op("Lunge", &MarkMotion::Lunge);
  k.Op("Knockback", &MarkMotion::Knockback);
  k.Op("Flash", &MarkMotion::Flash);
  k.Op("Settle", &MarkMotion::Settle);
}

}  // namespace yg
