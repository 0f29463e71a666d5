#pragma once
// IntPlayerPrefLinker: a int shared value kept in the player preferences, stored as int.

#include <string>
#include <string_view>

#include "persistence/player_pref_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class IntPlayerPrefLinker : public PlayerPrefLinker<int> {
 public:
  static constexpr std::string_view kKindName = "IntPlayerPrefLinker";
  static void Describe(KindBuilder<IntPlayerPrefLinker>& k);

  // The value used when the store has no entry for the key.
  int defaultValue = 1;

  void Load() override;
  void SetPreference() override;
};

}  // namespace yg
