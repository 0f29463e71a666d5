#pragma once
// SkillAffected: marks a scene object as a possible skill target.

#include <string_view>

#include "foundation/observable.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;

// Slots that hold the target register on destroyCallback, so a destroyed target leaves them.
class SkillAffected : public Observable {
 public:
  static constexpr std::string_view kKindName = "SkillAffected";
  // Describes its operations.
  static void Describe(KindBuilder<SkillAffected>& k);

  using DestroyCallback = CallbackList<SkillAffected&>;
  // Called with this target when it is destroyed.
  DestroyCallback destroyCallback;

  SkillAffected() = default;
  // A copy starts with no registrations: those belong to the slots that hold the original.
  SkillAffected(const SkillAffected& other) : Observable(other) {}

  void OnDestroyed() override;
};

}  // namespace yg
