#pragma once
// RefillButton: sets the energy through the library's scene behaviour; a full refill sets it to 8.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class RefillButton : public Component {
 public:
  static constexpr std::string_view kKindName = "RefillButton";
  static void Describe(KindBuilder<RefillButton>& k);

  // Sets the amount through the scene's TimeBasedValuesBehaviour (a warning without one).
  void SetEnergy(int amount);
  // SetEnergy(8), the configured maximum.
  void FullRefillEnergy();
};

}  // namespace yg
