#pragma once
// SettingsSingleton: marks the one settings root object of the game.

#include <string_view>

#include "foundation/singleton.h"

namespace yg {

// Only one object carrying it exists at a time; a later one destroys itself when created.
class SettingsSingleton : public Singleton<SettingsSingleton> {
 public:
  static constexpr std::string_view kKindName = "SettingsSingleton";
};

}  // namespace yg
