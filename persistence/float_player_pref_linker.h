#pragma once
// FloatPlayerPrefLinker: a float shared value kept in the player preferences, stored as float.

#include <string>
#include <string_view>

#include "persistence/player_pref_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class FloatPlayerPrefLinker : public PlayerPrefLinker<float> {
 public:
  static constexpr std::string_view kKindName = "FloatPlayerPrefLinker";
  static void Describe(KindBuilder<FloatPlayerPrefLinker>& k);

  // The value used when the store has no entry for the key.
  float defaultValue = 1.0f;

  void Load() override;
  void SetPreference() override;
};

}  // namespace yg
