#pragma once
// MarkMotion: how a scene object's mark moves and lights up, apart from where the object stands
// (the front ends add the offset to the mark and light it while it flashes). Wired from the
// object's own signals: the wind-up on arriving at an attack spot leans it back (`WindUp`), the
// strike lunges it toward what it fights and back (`Lunge`), a hit knocks it away and back
// (`Knockback`) and flashes it (`Flash`); `Settle` lets a lean go. What it fights is the first
// object tagged `towardTag` (the hero); without one it leans and lunges along its own forward.
// Motion runs on scaled time, nothing is allocated once the target is known.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "presentation/motion_clip.h"

namespace yg {

class SceneObject;
template <typename T>
class KindBuilder;

class MarkMotion : public Component {
 public:
  static constexpr std::string_view kKindName = "MarkMotion";
  static void Describe(KindBuilder<MarkMotion>& k);

  std::string towardTag = "Player";
  // World units and seconds of each move.
  float windupDistance = 0.35f;
  float windupFor = 0.3f;
  float lungeDistance = 1.4f;
  float lungeFor = 0.24f;
  float knockDistance = 0.6f;
  float knockFor = 0.18f;
  float flashFor = 0.12f;

  void WindUp();
  void Lunge();
  void Knockback();
  void Flash();
  void Settle();

  // Where the mark is drawn, relative to the object's position (world units).
  Vector3 Offset() const;
  // How far along the way toward what it fights the mark is drawn (negative: leaning back or
  // knocked away).
  float Reach() const;
  // 1 as a hit lands, fading to 0.
  float FlashAmount() const;
  bool Moving() const;

  void OnFrame() override;
  void OnDisabled() override;

 private:
  // The way toward what it fights, flat on the ground.
  Vector3 Toward();

  Ref<SceneObject> target_;
  Vector3 toward_ = Vector3::zero;
  MotionClip windup_, lunge_, knock_, flash_;
  bool leaning_ = false;
  float leanFrom_ = 0;  // the lean a lunge starts from
};

}  // namespace yg
