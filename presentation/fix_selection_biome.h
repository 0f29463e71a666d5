#pragma once
// FixSelectionBiome: opens the biome carousel on the biome selected last, by playing the
// animation state named after it when it first runs.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class Animator;
template <typename T>
class KindBuilder;

class FixSelectionBiome : public Component {
 public:
  static constexpr std::string_view kKindName = "FixSelectionBiome";
  static void Describe(KindBuilder<FixSelectionBiome>& k);

  Ref<Animator> animator;
  Ref<SharedValue<std::string>> biome;

  void OnFirstRun() override;
};

}  // namespace yg
