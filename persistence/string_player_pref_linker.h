#pragma once
// StringPlayerPrefLinker: a string shared value kept in the player preferences, stored as string.

#include <string>
#include <string_view>

#include "persistence/player_pref_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringPlayerPrefLinker : public PlayerPrefLinker<std::string> {
 public:
  static constexpr std::string_view kKindName = "StringPlayerPrefLinker";
  static void Describe(KindBuilder<StringPlayerPrefLinker>& k);

  // The value used when the store has no entry for the key.
  std::string defaultValue = "Default";

  void Load() override;
  void SetPreference() override;
};

}  // namespace yg
