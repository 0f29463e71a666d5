#pragma once
// MarkLook: how a scene object is drawn by the front ends that show it as a mark (the hero, an
// enemy): the terminal's glyph and colour, and the art a page draws for each pose. Poses change
// through authored wiring: `SetPose` (the wind-up on arriving at an attack spot, the strike, idle
// again), `Hurt` and `Strike`, which hold their pose for a moment; once its health is gone it lies
// dead. A pose's art name may hold "{}", replaced by the current text of `variant` (the hero's
// character). The name is rebuilt only when the pose or the variant changes.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math/color.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class Health;
template <typename T>
class KindBuilder;

class MarkLook : public Component {
 public:
  static constexpr std::string_view kKindName = "MarkLook";
  static void Describe(KindBuilder<MarkLook>& k);

  enum class Pose { Idle, Windup, Strike, Hurt, Death };

  // The terminal's glyph (one character, UTF-8; empty: the front end's own) and colour (none
  // while its alpha is 0).
  std::string glyph;
  Color colour = Color(0, 0, 0, 0);
  // Art by pose (an empty pose falls back to idle).
  std::string idle, windup, strike, hurt, death;
  Ref<SharedValue<std::string>> variant;
  Ref<Health> health;
  // Seconds the hurt pose holds after a hit, and the strike pose after `Strike`.
  float hurtFor = 0.3f;
  float strikeFor = 0.25f;

  void SetPose(const std::string& pose);
  void Hurt();
  void Strike();
  Pose CurrentPose() const;
  // The art name of the current pose (empty: none authored).
  std::string_view Sprite();
  // The glyph as one code point (U'\0' when none is authored).
  char32_t Glyph() const;

  void OnFrame() override;

 private:
  Pose pose_ = Pose::Idle;
  Pose held_ = Pose::Idle;
  float heldLeft_ = 0;
  Pose builtPose_ = Pose::Idle;
  std::string builtVariant_;
  std::string sprite_;
  bool built_ = false;
};

}  // namespace yg
