#pragma once
// UISingleton: marks the one interface root object of the game.

#include <string_view>

#include "foundation/singleton.h"

namespace yg {

// Only one object carrying it exists at a time; a later one destroys itself when created.
class UISingleton : public Singleton<UISingleton> {
 public:
  static constexpr std::string_view kKindName = "UISingleton";
};

}  // namespace yg
