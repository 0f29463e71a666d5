#pragma once
// AnimatorExtension: writes one parameter (paramaterName, addressed by its hash) of a state
// machine; the listeners derived from it write it when a shared value or event changes.

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/animation/animator_hash.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AnimatorExtension : public Component {
 public:
  static constexpr std::string_view kKindName = "AnimatorExtension";

  Ref<Animator> animator;
  AnimatorHash paramaterName;

  void SetTrigger();
  void SetBool(bool value);
  void SetInteger(int value);
  void SetFloat(float value);
  // Plays the state whose hash is paramaterName's.
  void Play();

  void RemapReferences(const ReferenceMap& map) override { map.Remap(animator); }
  static void Describe(KindBuilder<AnimatorExtension>& k);
};

}  // namespace yg
