#pragma once
// PlayerSingleton: marks the one player root object of the game.

#include <string_view>

#include "foundation/singleton.h"

namespace yg {

// Only one object carrying it exists at a time; a later one destroys itself when created.
class PlayerSingleton : public Singleton<PlayerSingleton> {
 public:
  static constexpr std::string_view kKindName = "PlayerSingleton";
};

}  // namespace yg
