#pragma once
// HeroShield: the character's guard. Raise(direction name) gives its damageable one shield
// facing that side for guardTime seconds of scaled time, then lowers it (no shield). A shield
// facing a side blocks the attacks coming from it (travelling the opposite way).

#include <string>
#include <string_view>

#include "combat/damageable.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

class HeroShield : public Component {
 public:
  static constexpr std::string_view kKindName = "HeroShield";

  Ref<Damageable> damageable;
  float guardTime = 0.8f;
  DirectionSignal onRaise;
  Signal<> onLower;

  void Raise(const std::string& direction);
  void Lower();
  Direction Facing() const;
  void OnFrame() override;
  void RemapReferences(const ReferenceMap& map) override { map.Remap(damageable); }

  template <typename K>
  static void Describe(K& k) {
    k.Field("damageable", &HeroShield::damageable);
    k.Field("guardTime", &HeroShield::guardTime);
    k.Field("onRaise", &HeroShield::onRaise);
    k.Field("onLower", &HeroShield::onLower);
    k.Op("Raise", &HeroShield::Raise);
    k.Op("Lower", &HeroShield::Lower);
  }

 private:
  float left_ = 0;
};

}  // namespace yg
