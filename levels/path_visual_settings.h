#pragma once
// PathVisualSettings: marks the object that holds a level's path display settings.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class PathVisualSettings : public Component {
 public:
  static constexpr std::string_view kKindName = "PathVisualSettings";
};

}  // namespace yg
