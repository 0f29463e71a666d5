#pragma once
// BoolPlayerPrefLinker: a bool shared value kept in the player preferences, stored as int: 1 for true, 0 for false; any stored value above 0 reads as true.

#include <string>
#include <string_view>

#include "persistence/player_pref_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class BoolPlayerPrefLinker : public PlayerPrefLinker<bool> {
 public:
  static constexpr std::string_view kKindName = "BoolPlayerPrefLinker";
  static void Describe(KindBuilder<BoolPlayerPrefLinker>& k);

  // The value used when the store has no entry for the key.
  bool defaultValue = false;

  void Load() override;
  void SetPreference() override;
};

}  // namespace yg
