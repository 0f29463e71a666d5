#pragma once
// AnimatorDirectionChecker: a direction checker that sets a trigger for each matched entry.

#include <string>
#include <string_view>
#include <vector>

#include "combat/direction_checker.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_hash.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;

class AnimatorDirectionChecker : public DirectionChecker {
 public:
  static constexpr std::string_view kKindName = "AnimatorDirectionChecker";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<AnimatorDirectionChecker>& k);

  // The trigger to set for the entry of the same name.
  struct DirectionParameters {
    // Describes its authored fields.
    static void Describe(KindBuilder<DirectionParameters>& k);
    std::string name;
    AnimatorHash parameter;
  };

  Ref<Animator> animator;
  std::vector<DirectionParameters> directionParameters;

  AnimatorDirectionChecker() = default;

  // Sets the trigger of the first parameter record named like `entry` (exact case). An entry
  // without a record logs an error and sets nothing.
  void OnDirection(const Direction& entry);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // The subscriptions are this object's own: a template copy starts without them.
  RunState<std::vector<CallbackId>> subscriptions_;
};

}  // namespace yg
