#pragma once
// HitFeedback: what a hit on its object shows, kept for the front ends that draw it (a page draws
// a flash, a knockback and a floating number; a big hit also shakes the screen and holds the
// picture a moment). Wired from the object's own signals: Health.OnHurt → `Hurt(amount)`,
// Damageable.onProtect → `Blocked`. A hit on the hero is damage taken, on anything else damage
// dealt; a big one also raises `bigHitEvent` (the screen's shake and hit-stop follow it). The hits wait on the component (a few at most, the oldest dropped) until a front end
// takes them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class HitFeedback : public Component {
 public:
  static constexpr std::string_view kKindName = "HitFeedback";
  static void Describe(KindBuilder<HitFeedback>& k);

  enum class Kind : uint8_t { Dealt = 1, Taken = 2, Blocked = 3 };
  struct Hit {
    Kind kind = Kind::Dealt;
    int amount = 0;
    bool big = false;
  };

  // Hits on this object are damage the player takes (the hero).
  bool taken = false;
  // A hit of at least this much is big.
  int bigHit = 15;
  Ref<SharedEvent<void>> bigHitEvent;

  void Hurt(int amount);
  void Blocked();

  std::span<const Hit> Hits() const { return {hits_.data(), count_}; }
  void ClearHits() { count_ = 0; }

 private:
  void Add(const Hit& hit);
  static constexpr size_t kMaxHits = 6;
  std::array<Hit, kMaxHits> hits_{};
  size_t count_ = 0;
};

}  // namespace yg
